/*
 * Shapes rich text once into cells, one for each glyph or icon, and then breaks and places them as
 * often as needed. The constructor fills the cells in ems; BreakLines returns ranges of cell
 * indices, and Set turns such a range into quads at a given size. A line is therefore only valid
 * for the text that made it, and the width given to BreakLines must be in ems too.
 */
#include "engine/canvas/text/ShapedText.h"

#include "engine/canvas/text/RichText.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {

constexpr float IconHeight = 1.3f;
constexpr float UnderlineDepth = 0.18f, UnderlineThickness = 0.07f;
/// Lets a text fit the width that it was measured to have, whatever rounding did in between.
constexpr float Slack = 1e-3f;

/// Covers Latin-1, where a capital is 32 below its small letter in the last byte of its UTF-8 as well.
std::string Uppercase(std::string text) {
    unsigned char previous = 0;
    for (char& letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // The letter é is C3 A9 and becomes C3 89, É. B7 is the division sign, and BF is ÿ, whose
        // capital lies outside Latin-1. The text keeps its length in bytes.
        const bool accented = previous == 0xc3 && byte >= 0xa0 && byte <= 0xbe && byte != 0xb7;
        if (accented || (byte >= 'a' && byte <= 'z'))
            letter = static_cast<char>(byte - 32);
        previous = byte;
    }
    return text;
}

// Gathers quads of the same pen, texture and color in one piece, even across lines set into the
// same list. The reference is only good until the next call, which may grow the vector and move
// the pieces.
Quads& QuadsOf(std::vector<ShapedText::Piece>& pieces, Pen pen, Texture* texture, std::optional<Color> color) {
    for (ShapedText::Piece& piece : pieces)
        if (piece.pen == pen && piece.texture == texture && piece.color == color)
            return piece.quads;
    pieces.push_back({pen, texture, color});
    return pieces.back().quads;
}

}  // namespace

ShapedText::ShapedText(std::string_view richText, std::shared_ptr<Font> font, const TextSettings& settings,
                       Options options)
    : m_font(std::move(font)) {
    for (const TextRun& run : ParseRichText(richText)) {
        // A run whose icon is not found falls through and is shaped as its tag's text, which then
        // also enters the plain text. A found icon adds nothing there.
        if (auto icon = run.icon ? settings.FindIcon(run.icon->set, run.icon->index) : nullptr) {
            AddIcon(std::move(icon));
            continue;
        }
        m_plainText += run.text;
        const std::string shown = options.uppercase ? Uppercase(run.text) : run.text;
        for (const Typeface::Shaped& shaped : m_font->Shape(shown, options.tabular)) {
            Cell cell{.advance = shaped.advance + options.tracking, .color = run.color, .underline = run.underline};
            // The source offset counts bytes in the shown text, not in the run's own. The cast
            // keeps bytes from 0x80 up, which start accented letters, from comparing as negative
            // and passing for spaces.
            const auto letter = static_cast<unsigned char>(shown[shaped.source]);
            if (letter <= ' ') {
                cell.kind = letter == '\n' ? Cell::Kind::LineFeed : Cell::Kind::Space;
            } else {
                const Font::Glyph& glyph = m_font->GetGlyph(shaped.glyph);
                cell.area = Rect::Between(glyph.area.Min() + shaped.offset, glyph.area.Max() + shaped.offset);
                cell.uv = glyph.uv;
            }
            m_cells.push_back(std::move(cell));
        }
    }
}

void ShapedText::AddIcon(std::shared_ptr<Sprite> icon) {
    const float width = IconHeight * icon->size.x / icon->size.y;
    // Centers the icon on half the height of a capital. With a capHeight of 0.7 it reaches from
    // -0.3 to 1.0, around 0.35.
    const Rect area{0.f, (m_font->capHeight - IconHeight) / 2.f, width, IconHeight};
    const Rect uv = icon->Uv();
    m_cells.push_back({.advance = width, .area = area, .uv = uv, .icon = std::move(icon)});
}

float ShapedText::Width(std::size_t begin, std::size_t end) const {
    // Spaces at the end of a line do not count, so they cannot shift aligned text.
    while (end > begin && m_cells[end - 1].kind == Cell::Kind::Space)
        --end;
    float width = 0.f;
    for (std::size_t i = begin; i < end; ++i)
        width += m_cells[i].advance;
    return width;
}

// Fills each line greedily; `word` is the cell where the current word starts. With advances of 1
// and a maximum of 4, "ab cdef" overflows at the d, ends the first line before the c with a width
// of 2, and goes on with "cdef". An empty text still gives one empty line, as does a line feed at
// the end.
std::vector<ShapedText::Line> ShapedText::BreakLines(float maxWidth) const {
    std::vector<Line> lines;
    std::size_t begin = 0, word = 0;
    float width = 0.f;
    const auto endLine = [&](std::size_t end, std::size_t next, bool splitsWord = false) {
        lines.push_back({begin, end, Width(begin, end), splitsWord});
        begin = word = next;
    };
    for (std::size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        width += cell.advance;
        if (cell.kind == Cell::Kind::LineFeed) {
            endLine(i, i + 1);
            width = 0.f;
        } else if (cell.kind == Cell::Kind::Space) {
            word = i + 1;
        } else if (width > maxWidth + Slack && i > begin) {
            const bool splitsWord = word == begin;
            endLine(splitsWord ? i : word, splitsWord ? i : word, splitsWord);
            // The letter at i is already on the new line, so the sum restarts with what was
            // carried over, that letter included.
            width = Width(begin, i + 1);
        }
    }
    endLine(m_cells.size(), m_cells.size());
    return lines;
}

void ShapedText::Set(const Line& line, Vec2 start, float size, std::vector<Piece>& pieces) const {
    Vec2 pen = start;
    for (std::size_t i = line.begin; i < line.end; ++i) {
        const Cell& cell = m_cells[i];
        const Rect area = Rect::Between(pen + cell.area.Min() * size, pen + cell.area.Max() * size);
        if (cell.icon)
            QuadsOf(pieces, Pen::Picture, cell.icon->texture.get(), Colors::White).Add(area, cell.uv);
        else if (HasArea(area))
            QuadsOf(pieces, Pen::Glyph, &m_font->Page(), cell.color).Add(area, cell.uv);
        // Drawn cell by cell over the full advance, spaces and tracking included, so that the
        // strips join into one line. At size 20 a strip's lower edge is 3.6 below the base line
        // and it is 1.4 thick.
        if (cell.underline)
            QuadsOf(pieces, Pen::Shape, nullptr, cell.color)
                .Add({pen.x, pen.y - UnderlineDepth * size, cell.advance * size, UnderlineThickness * size});
        pen.x += cell.advance * size;
    }
}

}  // namespace Engine
