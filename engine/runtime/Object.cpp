#include "engine/runtime/Object.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Engine {

std::string FullClassName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    std::string name = readable ? readable.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at))
        name.replace(at, 2, ".");
    return name;
}

std::string ShortClassName(const std::type_info& type) {
    const std::string name = FullClassName(type);
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

std::string Object::GetClassName() const {
    return ShortClassName(typeid(*this));
}

void Detail::ThrowAbsentReference(const std::type_info& pointerType) {
    std::string name = ShortClassName(pointerType);
    name.pop_back();
    throw AbsentReferenceError("used an absent " + name);
}

}  // namespace Engine
