/*
 * Builds the quads that cover the visible part of a picture or shape, and hands them to the brush
 * with the outline, radius and colours. A sheet ties a rectangle to a range of texture
 * coordinates, so that cutting the rectangle crops the picture instead of squeezing it. An image
 * draws its shadow first and then makes its quads in one of three ways: as a sector, as nine
 * slices or as a single part. Positions count upwards from the widget's bottom left corner.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/paint/Brush.h"

namespace Engine {
namespace {

/// Room around a shape for its smooth edge.
constexpr float Fringe = 1.f;

Rect Grown(const Rect& rect, float by) {
    return Rect::Between(rect.Min() - by, rect.Max() + by);
}

/// A picture, or none, laid over a part of a widget.
struct Sheet {
    Rect area;
    Rect uv;

    // Texture coordinates run downwards while canvas units run upwards, so a point a quarter of
    // the way up the area gets a v three quarters of the way through the range.
    Vec2 UvAt(Vec2 point) const {
        const Vec2 share = (point - area.Min()) / area.Size();
        return uv.Min() + Vec2{share.x, 1.f - share.y} * uv.Size();
    }

    void AddPart(Quads& quads, const Rect& wanted) const {
        const Rect part = Intersection(area, wanted);
        // For the same reason the top left corner has the smallest texture coordinates and the
        // bottom right one the largest.
        if (HasArea(part))
            quads.Add(part, Rect::Between(UvAt({part.x, part.Max().y}), UvAt({part.Max().x, part.y})));
    }

    /// Eighths of the rectangle, clockwise from the top.
    void AddSector(Quads& quads, float turns) const {
        const auto corner = [this](Vec2 point) { return Quads::Corner{point, UvAt(point)}; };
        const auto onEdge = [&](float turn) {
            // Dividing the ray by its longer component stretches it to the edge of a square, which
            // half the area's size then turns into the rectangle. An eighth of a turn gives equal
            // components, so 1, 1, which is exactly the top right corner.
            const Vec2 ray{std::sin(turn * 2.f * Pi), std::cos(turn * 2.f * Pi)};
            return corner(area.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * area.Size() * 0.5f);
        };
        // Corners lie only on the borders between eighths, so the outer side of each triangle is a
        // straight piece of one edge. For 0.3 turns there are three triangles, the last from 0.25
        // to 0.3.
        for (int eighth = 0; float(eighth) / 8.f < turns; ++eighth)
            quads.AddTriangle(corner(area.Center()), onEdge(float(eighth) / 8.f),
                              onEdge(std::min(float(eighth + 1) / 8.f, turns)));
    }
};

// A picture of 200 by 100 in a room of 100 by 100 has ratios of 0.5 and 1. Contain takes the
// smaller and gives 100 by 50; Cover takes the larger and gives 200 by 100, which sticks out, so
// callers cut the result to the room.
Rect Fitted(Fit fit, Vec2 picture, const Rect& room) {
    if (fit == Fit::Stretch)
        return room;
    const Vec2 ratios = room.Size() / picture;
    const Vec2 half =
        picture * 0.5f * (fit == Fit::Contain ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y));
    return Rect::Between(room.Center() - half, room.Center() + half);
}

/// The corners keep their size, one unit to a pixel, for as long as there is room.
void AddNineSlices(Quads& quads, const Sprite& sprite, Vec2 size, const Rect& shown) {
    // Limited to half of each side, so that the cuts stay in order. A border of 20 in a width of
    // 30 becomes 15, and the middle column, now without width, adds no quads.
    const float border = std::min({sprite.border, size.x / 2.f, size.y / 2.f});
    const Rect uv = sprite.Uv();
    // Uses the sprite's full border even where the drawn one has shrunk, so that a corner is made
    // smaller and not cropped.
    const Vec2 uvBorder = uv.Size() * sprite.border / sprite.size;
    const Vec2 cuts[] = {{}, Vec2{border}, size - border, size};
    const Vec2 uvCuts[] = {uv.Min(), uv.Min() + uvBorder, uv.Max() - uvBorder, uv.Max()};
    // Rows of the rectangle go up and rows of the texture go down, so row y takes its picture from
    // row 2 - y.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            Sheet{Rect::Between({cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}),
                  Rect::Between({uvCuts[x].x, uvCuts[2 - y].y}, {uvCuts[x + 1].x, uvCuts[3 - y].y})}
                .AddPart(quads, shown);
}

void PaintShadow(Brush& brush, const Image& image, const Rect& whole) {
    Quads quads;
    quads.Add(Grown(whole, image.shadow));
    // Multiplying the alphas lets the shadow fade with its image: 0.45 under an image of alpha 0.5
    // leaves 0.225.
    brush.Draw({.color = image.shadowColor.WithAlpha(image.shadowColor.a * image.color.a),
                .outline = whole,
                .radius = std::max(image.radius, image.shadow),
                .blur = image.shadow * 2.f},
               quads, {0.f, -image.shadow * 0.3f});
}

Vec2 Towards(Image::Side side) {
    // Indexed by the value of the side, so the entries must keep the order of the enum.
    const Vec2 directions[] = {{0.f, -1.f}, {0.f, 1.f}, {-1.f, 0.f}, {1.f, 0.f}};
    return directions[static_cast<int>(side)];
}

}  // namespace

void Image::Paint(Brush& brush) {
    const Rect whole = Rect::Between({}, brush.Size());
    if (!HasArea(whole) || fillAmount <= 0.f)
        return;
    if (shadow > 0.f)
        PaintShadow(brush, *this, whole);

    const bool sliced = sprite && sprite->border > 0.f;
    const Sheet sheet = sprite ? Sheet{Fitted(sliced ? Fit::Stretch : fit, sprite->size, whole), sprite->Uv()}
                               : Sheet{Grown(whole, Fringe)};
    // A contained picture may be smaller than the widget and a covering one larger. The outline is
    // what is left of it inside the widget, so a radius rounds the corners of the visible picture.
    const Rect outline = Intersection(sheet.area, whole);
    const bool sector = fillAmount < 1.f && fillMethod == FillMethod::Radial;
    // The fringe stays on the outer edges but not at the cut: an outline from 0 to 100 that is
    // filled to 0.25 shows -1 to 25. A radial fill does not use this rectangle.
    Rect shown = Grown(outline, Fringe);
    if (fillAmount < 1.f && fillMethod == FillMethod::Horizontal)
        shown.width = Fringe + outline.width * fillAmount;
    else if (fillAmount < 1.f && fillMethod == FillMethod::Vertical)
        shown.height = Fringe + outline.height * fillAmount;

    Quads quads;
    if (sector)
        sheet.AddSector(quads, fillAmount);
    else if (sliced)
        AddNineSlices(quads, *sprite, whole.Size(), shown);
    else
        sheet.AddPart(quads, shown);
    brush.Draw({.pen = sprite ? Pen::Picture : Pen::Shape,
                .texture = sprite ? sprite->texture.get() : nullptr,
                .color = color,
                .outline = outline,
                .radius = radius,
                .border = border,
                .borderColor = borderColor,
                .shade = shade,
                .shadeSide = Towards(shadeSide)},
               quads);
}

void RawImage::Paint(Brush& brush) {
    const Rect whole = Rect::Between({}, brush.Size());
    if (!texture || !HasArea(whole))
        return;
    const Sheet sheet{Fitted(fit, Vec2{texture->Size()}, whole), {0.f, 0.f, 1.f, 1.f}};
    Quads quads;
    sheet.AddPart(quads, whole);
    brush.Draw({.pen = Pen::Picture, .texture = texture.get(), .color = color, .outline = whole, .radius = radius},
               quads);
}

}  // namespace Engine
