#pragma once

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace RozuVeviviv {

namespace StringExtensions {

/// `text` with every occurrence of `part` removed.
std::string Without(std::string text, std::string_view part);

int ToEnumValue(std::span<const Engine::EnumEntry> entries, std::string_view text);

/// The value named by `text`, in any case, or given by it in digits. Throws `std::invalid_argument` otherwise.
template <class T>
T ToEnum(std::string_view text) {
    return static_cast<T>(ToEnumValue(Engine::EnumEntries<T>(), text));
}

}  // namespace StringExtensions

namespace SceneObjectExtensions {

/// The object itself or its first descendant of that name, depth first and inactive ones included.
Engine::Ref<Engine::SceneObject> FindInHierarchy(Engine::SceneObject& sceneObject, std::string_view name);

}  // namespace SceneObjectExtensions

}  // namespace RozuVeviviv
