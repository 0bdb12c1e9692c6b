/*
 * Builds label text from icons and amounts, and writes to template parts that may be absent. The
 * builders stack: an amount is formatted first, then joined to a tag by a space.
 */
#include "game/screens/widgets/Icons.h"

#include "engine/platform/Format.h"

#include <algorithm>

namespace QOR::ZEPHON::UI::Widgets {

std::string IconTag(Icon icon) {
    // The enumerator's number goes straight into the tag, so Icon::Car gives index=3; renumbering
    // Icon would change the pictures in labels.
    return Engine::Format(Engine::Culture::Invariant(), "<sprite=\"TextMeshIcons\" index={0}>", static_cast<int>(icon));
}

std::string IconText(Icon icon, std::string_view text) {
    return IconTag(icon) + ' ' + std::string(text);
}

std::string CurrencyText(Icon icon, std::uint32_t amount) {
    return IconText(icon, Engine::ToString(amount, "N0"));
}

void SetActive(const Engine::Ref<Engine::SceneObject>& part, bool active) {
    if (part)
        part->SetActive(active);
}

void SetText(const Engine::Ref<Engine::Text>& label, std::string text) {
    if (label)
        label->text = std::move(text);
}

bool ContainsIgnoringCase(std::string_view name, std::string_view text) {
    const auto lower = [](std::string_view value) {
        std::string result(value);
        // The lambda takes unsigned char because std::tolower is undefined for negative values,
        // which bytes outside ASCII can have.
        std::ranges::transform(result, result.begin(), [](unsigned char c) { return std::tolower(c); });
        return result;
    };
    // An empty text is found at position 0, so it matches any name.
    return lower(name).find(lower(text)) != std::string::npos;
}

}  // namespace QOR::ZEPHON::UI::Widgets
