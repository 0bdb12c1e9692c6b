#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A stretch of text with one style, or one inline icon.
struct TextRun {
    struct Icon {
        std::string set;
        std::size_t index = 0;
    };

    std::string text;  ///< For an icon: its tag, which is shown when there is no such icon.
    std::optional<Icon> icon;
    std::optional<Color> color;
    bool underline = false;
};

/// Splits text at `<u>`, `<color=#rrggbb>`, their closing tags and `<sprite="Set" index=0>`.
/// Whatever is not exactly one of these stays in the text as it was written.
std::vector<TextRun> ParseRichText(std::string_view source);

}  // namespace Engine
