/*
 * Keeps one `ClassInfo` per class and finds it by C++ type, full name or short name. `Add` stores
 * the record in the deque, then points both maps at it. `Require` fails at the document's node for
 * an unknown or ambiguous name, while the `Find` functions give null.
 */
#include "engine/content/TypeRegistry.h"

#include "engine/content/Template.h"
#include "engine/runtime/SceneObject.h"

#include <fmt/format.h>

namespace Engine {

TypeRegistry::TypeRegistry() {
    // The order counts: `SceneObject` must land at index 0 and `Transform` at index 1.
    Add<SceneObject, Transform, Template>();
    // Both can be referred to, but only the scene graph makes them.
    m_classes[0].makeObject = nullptr;
    m_classes[1].makeComponent = nullptr;
}

void TypeRegistry::Add(ClassInfo info) {
    if (Find(*info.type))
        return;
    // A deque leaves its elements in place as it grows at the end, so the maps can hold pointers
    // to them.
    const ClassInfo& added = m_classes.emplace_back(std::move(info));
    m_byType.emplace(added.type, &added);
    m_byName.emplace(added.fullName, &added);
    // With equal names, a second entry would make `Require` find the class ambiguous with itself.
    if (added.name != added.fullName)
        m_byName.emplace(added.name, &added);
}

TypeRegistry::FileLoader TypeRegistry::FindFileType(std::string_view extension) const {
    const auto found = m_fileTypes.find(extension);
    return found == m_fileTypes.end() ? nullptr : found->second;
}

const ClassInfo* TypeRegistry::FindByFullName(std::string_view fullName) const {
    // The key may also be another class's short name, hence the second comparison.
    for (auto [entry, end] = m_byName.equal_range(fullName); entry != end; ++entry)
        if (entry->second->fullName == fullName)
            return entry->second;
    return nullptr;
}

const ClassInfo* TypeRegistry::Find(const std::type_info& type) const {
    const auto found = m_byType.find(&type);
    return found == m_byType.end() ? nullptr : found->second;
}

const ClassInfo& TypeRegistry::Require(std::string_view name, const Node& where) const {
    const auto [first, end] = m_byName.equal_range(name);
    if (first == end)
        where.Fail(fmt::format("unknown class '{}'", name));
    if (const auto second = std::next(first); second != end)
        where.Fail(fmt::format("'{}' could be {} or {}", name, first->second->fullName, second->second->fullName));
    return *first->second;
}

bool TypeRegistry::IsA(const ClassInfo& info, const Wanted& wanted) const {
    const std::lock_guard lock{m_kinshipMutex};
    const auto [entry, isNew] = m_kinship.try_emplace({&info, wanted.type});
    // The test works by throwing a pointer, so each pair pays for it once.
    if (isNew)
        entry->second = wanted.catches(info.throwPointer);
    return entry->second;
}

}  // namespace Engine
