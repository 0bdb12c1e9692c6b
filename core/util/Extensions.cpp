/*
 * Helpers that strip a substring, resolve an enumeration value from text and search an object's
 * hierarchy by name.
 */
#include "core/util/Extensions.h"

#include "engine/runtime/SceneObject.h"

#include <cctype>
#include <charconv>

namespace RozuVeviviv {

std::string StringExtensions::Without(std::string text, std::string_view part) {
    // The search resumes at the cut, so "aabb" without "ab" gives "ab". An empty `part` would
    // match forever without shortening the text, hence the test.
    for (std::size_t at = 0; !part.empty() && (at = text.find(part, at)) != std::string::npos;)
        text.erase(at, part.size());
    return text;
}

int StringExtensions::ToEnumValue(std::span<const Engine::EnumEntry> entries, std::string_view text) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Engine::EnumEntry& entry : entries)
        if (std::ranges::equal(entry.name, text, {}, lower, lower))
            return entry.value;

    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The digits must fill the whole text: "12x" parses as 12 but stops early and throws. A number
    // that does parse is not compared with the entries.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" names no value of the enumeration", text));
    return value;
}

Engine::Ref<Engine::SceneObject> SceneObjectExtensions::FindInHierarchy(Engine::SceneObject& sceneObject,
                                                                        std::string_view name) {
    if (sceneObject.Name() == name)
        return sceneObject;
    for (Engine::Transform* child : sceneObject.GetTransform().Children())
        if (auto found = FindInHierarchy(child->GetSceneObject(), name))
            return found;
    return nullptr;
}

}  // namespace RozuVeviviv
