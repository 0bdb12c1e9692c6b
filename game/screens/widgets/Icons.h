#pragma once

#include "engine/canvas/Text.h"
#include "engine/runtime/SceneObject.h"

#include <string>

/// The small pieces that every screen writes its labels with.
namespace QOR::ZEPHON::UI::Widgets {

/// The inline icons of texts, by their index in the icon set "TextMeshIcons".
enum class Icon { Hard = 0, Soft = 1, Video = 2, Car = 3 };

/// `<sprite="TextMeshIcons" index=0>`.
std::string IconTag(Icon icon);
/// The icon, a space and the text.
std::string IconText(Icon icon, std::string_view text);
/// The icon and the amount with thousands separators: "<sprite=…> 1,500".
std::string CurrencyText(Icon icon, std::uint32_t amount);

/// Each does nothing when the part is not there, since most parts of a template are optional.
void SetActive(const Engine::Ref<Engine::SceneObject>& part, bool active);
void SetText(const Engine::Ref<Engine::Text>& label, std::string text);

/// For the search of a list: whether `text` occurs in `name`, whatever the case of either.
bool ContainsIgnoringCase(std::string_view name, std::string_view text);

}  // namespace QOR::ZEPHON::UI::Widgets
