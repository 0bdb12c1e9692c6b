#pragma once

#include "engine/canvas/paint/Brush.h"
#include "engine/canvas/text/Font.h"

#include <optional>

namespace Engine {

/// A text after shaping, ready to be broken into lines at any size. Its lengths are in ems.
class ShapedText {
public:
    struct Options {
        bool uppercase = false;
        bool tabular = false;
        float tracking = 0.f;
    };

    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0.f;
        bool splitsWord = false;
    };

    /// Quads that share their ink.
    struct Piece {
        Pen pen = Pen::Glyph;
        Texture* texture = nullptr;
        std::optional<Color> color;  ///< Replaces the text's own, but for its alpha.
        Quads quads;
    };

    ShapedText() = default;
    ShapedText(std::string_view richText, std::shared_ptr<Font> font, const TextSettings& settings, Options options);

    /// Breaks at line feeds, at spaces, and, where a word is too long for a line of its own, inside it.
    std::vector<Line> BreakLines(float maxWidth) const;
    /// Sets a line at `size` units to the em, from `start` on its base line.
    void Set(const Line& line, Vec2 start, float size, std::vector<Piece>& pieces) const;

    /// Without the tags.
    const std::string& PlainText() const { return m_plainText; }

private:
    struct Cell {
        enum class Kind { Letter, Space, LineFeed };

        Kind kind = Kind::Letter;
        float advance = 0.f;
        Rect area, uv;
        std::shared_ptr<Sprite> icon;
        std::optional<Color> color;
        bool underline = false;
    };

    void AddIcon(std::shared_ptr<Sprite> icon);
    float Width(std::size_t begin, std::size_t end) const;

    std::shared_ptr<Font> m_font;
    std::vector<Cell> m_cells;
    std::string m_plainText;
};

}  // namespace Engine
