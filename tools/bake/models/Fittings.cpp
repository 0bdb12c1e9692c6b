/*
 * Builds meshes from parameter nodes in two ways. A solid takes its shape from the first key that
 * matches, then is shaded, smoothed, placed, repeated and mirrored; a group sends its members
 * through the same steps. A marking becomes flat outlines, which are projected onto a skin as
 * patches, painted and lifted. The lift depends on what has been laid before, so the order of
 * markings matters.
 */
#include "tools/bake/models/Fittings.h"

#include "tools/bake/mesh/Projection.h"

#include <algorithm>

namespace Bake {

using Engine::Node;

namespace {

Outline ReadPoints(const Node& list, std::size_t atLeast) {
    if (list.Items().size() < atLeast)
        list.Fail("there are too few points");
    return list.As<Outline>();
}

// Wider curves get more edges: a `round` of 0.02 gives one, 0.05 gives two and 0.2 gives four.
Outline Rounded(const Outline& outline, const Node& params) {
    const float radius = params.Get("round", 0.f);
    return Bevel(outline, radius, radius > 0.1f ? 4 : radius > 0.025f ? 2 : 1);
}

Mesh BuildShape(const Node& solid) {
    // A group returns before `finish` is read, so it needs none of its own.
    if (solid.Has("group"))
        return BuildSolids(solid.At("group").Items());

    const Surface finish = solid.At("finish").As<Surface>();
    const float bevel = solid.Get("bevel", 0.f);
    if (solid.Has("box"))
        return Box(solid.At("box").As<glm::vec3>(), finish, bevel);
    if (solid.Has("side")) {
        const auto across = solid.At("across").As<glm::vec2>();
        return ExtrudeAcross(Rounded(ReadPoints(solid.At("side"), 3), solid), across.x, across.y, finish, bevel);
    }
    if (solid.Has("plan")) {
        const auto up = solid.At("up").As<glm::vec2>();
        return Extrude(Rounded(ReadPoints(solid.At("plan"), 3), solid), up.x, up.y, finish, bevel);
    }
    if (solid.Has("lathe"))
        return Lathe(solid.At("lathe").As<Outline>(), solid.Get("sides", 10), finish).Smooth(50.f);
    if (solid.Has("tube"))
        return Tube(solid.At("tube").As<Path>(), solid.At("radius").As<float>(), solid.Get("sides", 6), finish);
    if (solid.Has("ball"))
        return Sphere(solid.At("ball").As<float>(), solid.Get("sides", 8), finish);
    solid.Fail("a solid is a box, side, plan, lathe, tube, ball or group");
}

/// Recolours a shape's corners, by stops along a direction or along the distance from the y axis.
void Shade(Mesh& shape, const Node& shade) {
    shade.AllowOnly({"along", "stops", "colours"});
    const glm::vec3 along = shade.Get("along", glm::vec3{0.f});
    const auto stops = shade.At("stops").As<std::vector<float>>();
    const auto colours = shade.At("colours").As<std::vector<Engine::Color>>();
    if (stops.empty() || stops.size() != colours.size())
        shade.Fail("a shade has one colour for each of its stops");

    // Each stop mixes over the result of those before it. With stops 0, 1 and 3, a point at 2 goes
    // wholly to the second colour and then halfway to the third. Stops must rise, because each gap
    // is a divisor.
    shape.Edit([&](Vertex& vertex) {
        const glm::vec3 point = vertex.position;
        // `along` is not normalised, so its length scales the measure: with [0, 2, 0] a point at y
        // = 0.5 reads 1.
        const float at = along == glm::vec3{0.f} ? std::hypot(point.x, point.z) : glm::dot(point, along);
        vertex.colour = colours.front().Rgba();
        for (std::size_t i = 1; i < stops.size(); ++i)
            vertex.colour = glm::mix(vertex.colour, colours[i].Rgba(),
                                     glm::clamp((at - stops[i - 1]) / (stops[i] - stops[i - 1]), 0.f, 1.f));
    });
}

Mesh BuildSolid(const Node& solid) {
    solid.AllowOnly({"box",   "side",  "plan",  "lathe",  "tube",   "ball",   "group", "across",
                     "up",    "round", "bevel", "sides",  "radius", "finish", "shade", "smooth",
                     "scale", "turn",  "at",    "repeat", "step",   "swing",  "mirror"});
    Mesh shape = BuildShape(solid);
    // Shading precedes scaling and placing, so stops are measured in the shape's own coordinates.
    if (solid.Has("shade"))
        Shade(shape, solid.At("shade"));
    if (solid.Has("smooth"))
        shape.Smooth(solid.At("smooth").As<float>());
    shape.Scale(solid.Get("scale", glm::vec3{1.f}))
        .Rotate(solid.Get("turn", glm::vec3{0.f}))
        .Move(solid.Get("at", glm::vec3{0.f}));

    Mesh copies;
    const glm::vec3 step = solid.Get("step", glm::vec3{0.f});
    const glm::vec3 swing{0.f, solid.Get("swing", 0.f), 0.f};
    // Each copy starts from the placed shape and moves before it swings, so the swing also turns
    // the distance moved. Copy 0 stays put; with a `step` of [1, 0, 0] and a `swing` of 90, copy 2
    // moves by 2 and then turns by 180 degrees.
    for (int i = 0; i < solid.Get("repeat", 1); ++i)
        copies.Add(Mesh{shape}.Move(step * float(i)).Rotate(swing * float(i)));
    return solid.Get("mirror", false) ? copies.Mirror() : copies;
}

/// One quad for each stretch of a line, meeting its neighbours in a mitre.
std::vector<Outline> Stroke(const Outline& line, float width) {
    // Half the stroke's width at a point, towards the left of the line. On a straight run the
    // factor is 2 / 2, giving exactly half the width; at a right angle it is 1.41 / 1, which puts
    // the corner where the two edges meet. The floor of 0.3 keeps a sharp reversal from growing a
    // long spike. Neighbouring points must differ, or there is no direction to normalise.
    const auto half = [&](std::size_t i) {
        const glm::vec2 in = glm::normalize(i > 0 ? line[i] - line[i - 1] : line[1] - line[0]);
        const glm::vec2 out = i + 1 < line.size() ? glm::normalize(line[i + 1] - line[i]) : in;
        const glm::vec2 along = (in + out) * (width * 0.5f / std::max(1.f + glm::dot(in, out), 0.3f));
        return glm::vec2{-along.y, along.x};
    };
    std::vector<Outline> quads;
    // Out along the right side and back along the left, so that a line along +x gives an
    // anticlockwise quad.
    for (std::size_t i = 1; i < line.size(); ++i)
        quads.push_back({line[i - 1] - half(i - 1), line[i] - half(i), line[i] + half(i), line[i - 1] + half(i - 1)});
    return quads;
}

std::vector<Outline> OutlinesOf(const Node& mark) {
    if (mark.Has("shape"))
        return {Rounded(ReadPoints(mark.At("shape"), 3), mark)};
    if (mark.Has("box")) {
        const auto box = mark.At("box").As<glm::vec4>();
        return {Rounded(Rectangle({box.x, box.y}, {box.z, box.w}), mark)};
    }
    if (mark.Has("disc")) {
        const auto disc = mark.At("disc").As<glm::vec3>();
        return {Ellipse({disc.x, disc.y}, glm::vec2{disc.z}, disc.z > 0.05f ? 12 : 8)};
    }
    if (mark.Has("line"))
        return Stroke(ReadPoints(mark.At("line"), 2), mark.Get("width", 0.012f));
    mark.Fail("a marking is a shape, box, disc or line");
}

/// Lays decals on a skin, each just high enough to clear those beneath it.
class Marker {
public:
    // Only a reference is kept, so the skin must outlive the marker.
    explicit Marker(const Mesh& skin) : m_skin(skin) {}

    void Mark(const Node& mark, const Projection& from, float beyond) {
        mark.AllowOnly({"shape", "box", "disc", "line", "round", "width", "finish", "rim", "rimWidth", "bars", "slats",
                        "barFinish", "repeat", "step"});
        // Trace and Bars read these two, so they are set before either is called.
        m_from = from;
        m_beyond = beyond;
        // The copies of a repeated marking form a single patch: they share one layer, and bars are
        // spaced across all of them together.
        std::vector<Outline> outlines;
        for (int i = 0; i < mark.Get("repeat", 1); ++i) {
            for (Outline outline : OutlinesOf(mark)) {
                for (glm::vec2& point : outline)
                    point += mark.Get("step", glm::vec2{0.f}) * float(i);
                outlines.push_back(std::move(outline));
            }
        }
        // The rim is the whole marking grown by `rimWidth`. It goes down first, and the finish
        // laid over it leaves only the border showing.
        if (mark.Has("rim"))
            Lay(Trace(outlines, mark.Get("rimWidth", 0.015f)), mark.At("rim").As<Surface>());
        const Mesh patch = Trace(outlines, 0.f);
        if (patch.Empty())
            mark.Fail("the marking misses the body");
        // Lay works on its own copy, so `patch` is still unlifted when the bars are cut from it.
        Lay(patch, mark.At("finish").As<Surface>());
        const Surface barFinish = mark.Get("barFinish", Surface{"matte", Rgb(0x3c3f46)});
        Lay(Bars(patch, 1, mark.Get("bars", 0)), barFinish);
        Lay(Bars(patch, 0, mark.Get("slats", 0)), barFinish);
    }

    Mesh marks;

private:
    Mesh Trace(const std::vector<Outline>& outlines, float margin) const {
        Mesh patch;
        for (const Outline& outline : outlines)
            patch.Add(Decal(m_skin, m_from, Grow(outline, margin), m_beyond));
        return patch;
    }

    /// Evenly spaced strips of a patch, counted along one of the outline's axes.
    Mesh Bars(const Mesh& patch, int axis, int count) const {
        const Bounds bounds = patch.GetBounds();
        const glm::vec2 min = m_from.Flatten(bounds.min);
        const glm::vec2 max = m_from.Flatten(bounds.max);
        // Three bars over a height of 0.4 have a pitch of 0.1 and lie at 0.1, 0.2 and 0.3, clear
        // of both ends. Each reaches 0.009 to either side, or 15% of the pitch where that is less.
        const float pitch = (max[axis] - min[axis]) / float(count + 1);
        Mesh bars;
        for (int i = 1; i <= count; ++i) {
            // The extra unit at both ends makes a strip run right across the patch; only the
            // counted axis is narrowed below.
            glm::vec2 low = min - 1.f;
            glm::vec2 high = max + 1.f;
            low[axis] = min[axis] + pitch * float(i) - std::min(pitch * 0.15f, 0.009f);
            high[axis] = min[axis] + pitch * float(i) + std::min(pitch * 0.15f, 0.009f);
            bars.Add(Cut(patch, m_from, Rectangle(low, high)).inside);
        }
        return bars;
    }

    void Lay(Mesh patch, const Surface& finish) {
        constexpr float LayerHeight = 0.002f;
        if (patch.Empty())
            return;
        const Bounds bounds = patch.GetBounds();
        int layer = 1;
        // Overlap is judged by bounding boxes, so a patch may be raised above one that it does not
        // really cover. The first patch gets layer 1 and lies 0.004 above the skin; one that meets
        // it gets layer 2 and lies at 0.006.
        for (const auto& [other, otherLayer] : m_laid)
            if (bounds.Intersects(other))
                layer = std::max(layer, otherLayer + 1);
        m_laid.emplace_back(bounds, layer);
        marks.Add(patch.Paint(finish).Edit(
            [layer](Vertex& vertex) { vertex.position += vertex.normal * (LayerHeight * float(layer + 1)); }));
    }

    const Mesh& m_skin;
    Projection m_from = FromFront;
    float m_beyond = 0.f;
    std::vector<std::pair<Bounds, int>> m_laid;
};

}  // namespace

Mesh BuildSolids(const Solids& solids) {
    Mesh mesh;
    for (const Node& solid : solids)
        mesh.Add(BuildSolid(solid));
    return mesh;
}

Mesh BuildMarkings(const Mesh& skin, std::initializer_list<Markings> layers, float reach) {
    const Bounds bounds = skin.GetBounds();
    // One marker serves all the layers, so that later layers are stacked on earlier ones.
    Marker marker{skin};
    const auto markAll = [&marker](const std::vector<Node>& marks, const Projection& from, float beyond) {
        for (const Node& mark : marks)
            marker.Mark(mark, from, beyond);
    };
    for (const Markings& layer : layers) {
        markAll(layer.top, FromAbove, bounds.min.y);
        markAll(layer.side, FromRight, 0.f);
        markAll(layer.front, FromFront, bounds.max.z - reach);
        // Depth from the rear is counted along -z: with the skin ending at z = -2 and a reach of
        // 0.5, the limit is 1.5, which stands for z = -1.5.
        markAll(layer.rear, FromRear, -bounds.min.z - reach);
    }
    return marker.marks;
}

}  // namespace Bake
