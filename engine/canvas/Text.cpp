/*
 * Sets a label in two cached steps: Shape prepares the string without regard to its size, and
 * SetLines breaks it into lines, shrinks them to the room and places the pieces that Paint draws.
 * Each step builds a key of what it depends on and stops when that matches the last one, so
 * callers can ask for results at any time. Measure uses the first step alone, because it runs
 * while the rectangle is still being settled.
 */
#include "engine/canvas/Text.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/text/ShapedText.h"
#include "engine/runtime/Service.h"

namespace Engine {
namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();
constexpr float ShrinkStep = 0.96f;
constexpr float LegibleShare = 0.022f;
constexpr Color ShadowColor{0.02f, 0.04f, 0.1f, 0.7f};

// Needs at least one line, as the maximum of an empty range is undefined.
float Widest(const std::vector<ShapedText::Line>& lines) {
    return std::ranges::max(lines, {}, &ShapedText::Line::width).width;
}

/// True when `key` has changed, in which case `kept` takes it over.
bool Renew(LayoutKey& kept, LayoutKey& key) {
    if (kept == key)
        return false;
    // This leaves the old contents in `key`, so it has to be cleared before it is filled again.
    std::swap(kept, key);
    return true;
}

}  // namespace

// Both steps build their keys in `scratch`, so SetLines must have finished with it before it calls
// Shape.
struct Text::Cache {
    LayoutKey scratch, shapedFor, setFor;
    std::shared_ptr<Font> font;
    ShapedText shaped;
    std::vector<ShapedText::Piece> pieces;
    Rect ink;
    float size = 0.f;
};

Text::Text() : m_cache(std::make_unique<Cache>()) {
    raycastTarget = false;
}

Text::~Text() = default;

float Text::LegibleSize() {
    // On a screen 1080 high with a scale factor of 1.5 this is 0.022 * 1080 / 1.5 = 15.84 units.
    return LegibleShare * Canvases::ScreenSize().y / Canvas::ScaleFactor();
}

float Text::ShownSize() const {
    return std::max(size, LegibleSize());
}

void Text::AddTo(LayoutKey& key) const {
    key.Add(text, font.get(), ShownSize(), wrap, uppercase, tabular, tracking, lineSpacing);
}

void Text::Shape() {
    m_cache->scratch.Clear();
    // Size, wrapping and line spacing are left out because shaped text is measured in ems;
    // changing them costs no new shaping.
    m_cache->scratch.Add(text, font.get(), uppercase, tabular, tracking);
    if (!Renew(m_cache->shapedFor, m_cache->scratch))
        return;
    const TextSettings& settings = TextSettings::Current();
    m_cache->font = font ? font : settings.font;
    m_cache->shaped = ShapedText(text, m_cache->font, settings, {uppercase, tabular, tracking});
    ++Service<Canvases>().counters.textShapings;
}

float Text::HeightOf(std::size_t lines) const {
    // The last line adds one em rather than a full step: three lines at a spacing of 1.3 make 3.6
    // ems.
    return 1.f + static_cast<float>(lines - 1) * lineSpacing;
}

float Text::Measure(Direction direction) {
    Shape();
    const float shown = ShownSize();
    if (direction == Horizontal)
        return Widest(m_cache->shaped.BreakLines(Unlimited)) * shown;
    // The width is already settled when the height is asked for; dividing by the size gives ems,
    // as BreakLines expects.
    const float width = wrap ? GetRectTransform().LaidOutSize().x / shown : Unlimited;
    return static_cast<float>(m_cache->shaped.BreakLines(width).size()) * lineSpacing * shown;
}

void Text::SetLines() {
    Cache& cache = *m_cache;
    const Vec2 room = GetRectTransform().LaidOutSize();
    cache.scratch.Clear();
    AddTo(cache.scratch);
    cache.scratch.Add(room, minScale, LegibleSize(), align, valign);
    if (!Renew(cache.setFor, cache.scratch))
        return;
    Shape();

    std::vector<ShapedText::Line> lines;
    // A size of 24 with a `minScale` of 0.5 may shrink to 12, but no further than the legible
    // size.
    const float shown = ShownSize(), smallest = std::max(shown * minScale, LegibleSize());
    // Tries 24, 23.04, 22.12 and so on. The smallest size is accepted even if the text does not
    // fit, which ends the loop.
    for (cache.size = shown;; cache.size = std::max(cache.size * ShrinkStep, smallest)) {
        lines = cache.shaped.BreakLines(wrap ? room.x / cache.size : Unlimited);
        const Vec2 needed = Vec2{Widest(lines), HeightOf(lines.size())} * cache.size;
        // The tolerance keeps rounding from shrinking text whose rectangle was measured for it. A
        // word split across lines counts as not fitting.
        const bool fits = needed.x <= room.x + 0.1f && needed.y <= room.y + 0.1f &&
                          std::ranges::none_of(lines, &ShapedText::Line::splitsWord);
        if (fits || cache.size <= smallest)
            break;
    }

    // Capitals are centred in their lines, which is what the eye takes for the middle of a label.
    const float spare = room.y - HeightOf(lines.size()) * cache.size;
    // Relies on the order of the enumerators: 0, 1 and 2, halved, give the share of the spare room
    // above the text.
    const float top = room.y - spare * float(valign) / 2.f;
    const float wide = Widest(lines) * cache.size, inkLeft = (room.x - wide) * float(align) / 2.f;
    cache.ink = Rect::Between({inkLeft, top - HeightOf(lines.size()) * cache.size}, {inkLeft + wide, top});
    // With capitals 0.7 em high, the base line lies 0.85 em below the top, which leaves 0.15 em
    // above and below them.
    float baseLine = top - (1.f + cache.font->capHeight) / 2.f * cache.size;
    cache.pieces.clear();
    for (const ShapedText::Line& line : lines) {
        const float left = (room.x - line.width * cache.size) * float(align) / 2.f;
        cache.shaped.Set(line, {left, baseLine}, cache.size, cache.pieces);
        baseLine -= lineSpacing * cache.size;
    }
}

const std::string& Text::PlainText() {
    Shape();
    return m_cache->shaped.PlainText();
}

float Text::FittedSize() {
    SetLines();
    return m_cache->size;
}

Rect Text::InkBounds() {
    SetLines();
    return m_cache->ink;
}

void Text::Paint(Brush& brush) {
    // Has to come first, since it brings the pieces drawn below up to date.
    const float em = FittedSize();
    const auto inkOf = [&](const ShapedText::Piece& piece) {
        constexpr float Anywhere = 4096.f;
        return Ink{.pen = piece.pen,
                   .texture = piece.texture,
                   .color = piece.color ? piece.color->WithAlpha(piece.color->a * color.a) : color,
                   .outline = Rect::Between(Vec2{-Anywhere}, Vec2{Anywhere}),
                   .distanceRange = piece.pen == Pen::Glyph ? m_cache->font->distanceRange * em : 1.f};
    };
    // Shadows get a pass of their own, so that none falls on a neighbouring letter that is already
    // drawn.
    for (const ShapedText::Piece& piece : m_cache->pieces) {
        if (!shadow || piece.pen != Pen::Glyph)
            continue;
        Ink ink = inkOf(piece);
        ink.color = ShadowColor.WithAlpha(ShadowColor.a * ink.color.a);
        ink.blur = ink.distanceRange * 0.8f;
        brush.Draw(ink, piece.quads, {0.f, -0.06f * em});
    }
    for (const ShapedText::Piece& piece : m_cache->pieces)
        brush.Draw(inkOf(piece), piece.quads);
}

}  // namespace Engine
