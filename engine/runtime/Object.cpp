/*
 * Counts the living objects and turns type information into readable class names. The count goes
 * up in both constructors and down in the destructor, so copies are included. Error messages and
 * GetClassName share the same short form of a name.
 */
#include "engine/runtime/Object.h"

#include <atomic>
#include <cstdlib>
#include <cxxabi.h>

namespace Engine {
namespace {

std::atomic<std::size_t> liveObjects;

}  // namespace

Object::Object() noexcept {
    ++liveObjects;
}

// Neither base takes over the other object's identity: the copy gets its own life flag and needs
// its own shared_ptr owner.
Object::Object(const Object& other) noexcept : Tracked(other), std::enable_shared_from_this<Object>(other) {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

std::size_t Object::LiveCount() {
    return liveObjects;
}

std::string FullClassName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter; on failure it gives null and
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string ShortClassName(const std::type_info& type) {
    const std::string name = FullClassName(type);
    // Searching back from the first '<' keeps template arguments whole:
    // "Engine.Ref<Engine.Transform>" gives "Ref<Engine.Transform>". Without a dot, npos + 1 wraps
    // to 0 and the whole name is kept.
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::string Object::GetClassName() const {
    return ShortClassName(typeid(*this));
}

void Detail::ThrowAbsentReference(const std::type_info& pointerType) {
    std::string name = ShortClassName(pointerType);
    // The type is that of a pointer, so this cuts the '*' off "Transform*".
    name.pop_back();
    throw AbsentReferenceError("used an absent " + name);
}

}  // namespace Engine
