#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct hb_font_t;

namespace Engine {

/// Chooses and spaces the glyphs of a font file. Ligatures are off, so each letter has a glyph of its own.
class Typeface {
public:
    /// Lengths are in ems.
    struct Shaped {
        unsigned glyph = 0;      ///< 0 for a letter that the font lacks.
        std::size_t source = 0;  ///< Where its letter begins in the text.
        float advance = 0.f;
        Vec2 offset;
    };

    /// `file` must outlive it. Throws when it is no font.
    explicit Typeface(std::span<const std::uint8_t> file);

    /// Takes UTF-8; damaged sequences count as letters that the font lacks.
    std::vector<Shaped> Shape(std::string_view text, bool tabularDigits) const;

private:
    std::shared_ptr<hb_font_t> m_font;
    float m_unitsPerEm = 0.f;
};

}  // namespace Engine
