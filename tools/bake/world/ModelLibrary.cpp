/*
 * Builds models out of the parts that a description lists, and keeps each finished one by name.
 * `Get` joins the parts; `BuildPart` repeats and places copies; `BuildCopy` borrows another model
 * or dresses a shape from `BuildShape`. Colours pass through `Palette`, which turns names into
 * values before any mesh is made. The library holds references to its descriptions and palette, so
 * both must outlive it.
 */
#include "tools/bake/world/ModelLibrary.h"

#include "engine/math/Color.h"
#include "engine/math/Noise.h"

#include <algorithm>

namespace Bake::World {
namespace {

/// The bands of a shape take the surfaces in turn.
using Bands = std::vector<Surface>;

// Each pair of neighbouring points becomes a band of its own, so four points with two surfaces
// give the first, the second and the first again. A profile of fewer than two points gives an
// empty mesh.
Mesh BuildLathe(const Node& part, const Bands& bands) {
    const auto profile = part.At("lathe").As<Outline>();
    Mesh mesh;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i)
        mesh.Add(Lathe({profile[i], profile[i + 1]}, part.Get("sides", 8), bands[i % bands.size()]));
    return mesh;
}

/// It starts level and steepens, so that a fast car is not thrown by its foot. With a `crest`, it keeps its curve up
/// to where an easing over that many metres brings it level at its full height, a little past its plain end: it meets
/// a table at its lip's height without a sharp knuckle, so that a car coming down there finds ground under its front
/// wheels, and one that drives over it is not thrown. The foot, the curve and the stripes stay where the plain ramp
/// has them.
Mesh BuildRamp(Vec3 size, float crest, const Bands& bands) {
    constexpr std::size_t Stripes = 7;
    // The height is a * z^1.6, with `a` chosen so that z = size.z gives size.y. `slope` is its
    // derivative, which is 0 at the foot.
    const float a = size.y / std::pow(size.z, 1.6f);
    const auto slope = [a](float z) { return 1.6f * a * std::pow(z, 0.6f); };
    // The easing is a parabola from the curve's height and slope to level, so it rises by slope * crest / 2.
    float steep = size.z;
    if (crest > 0.f) {
        // Looks for the point where the curve's height plus the easing's rise make the full
        // height. That sum grows with z, so halving the range finds it. A ramp 10 long and 2 high
        // with a crest of 4 leaves its curve at about 8.1 and ends at about 12.1.
        float low = 0.f;
        for (int i = 0; i < 40; ++i) {
            const float z = (low + steep) * 0.5f;
            if (a * std::pow(z, 1.6f) + slope(z) * crest * 0.5f > size.y)
                steep = z;
            else
                low = z;
        }
    }
    // This `k` gives the parabola the curve's slope where they meet, so the surface has no kink
    // there. Without a crest the parabola is not used, and `k` stays clear of a division by zero.
    const float end = steep + crest, k = crest > 0.f ? slope(steep) / (2.f * crest) : 0.f;
    const auto height = [&](float z) {
        return z <= steep ? a * std::pow(z, 1.6f) : size.y - k * (end - z) * (end - z);
    };

    // The stripes' ends, and steps of at most a metre and a half over the crest.
    std::vector<float> along;
    along.reserve(Stripes + std::size_t(crest / 1.5f) + 2);
    for (std::size_t i = 0; i < Stripes; ++i)
        along.push_back(std::min(steep, size.z * float(i) / Stripes));
    for (float z = steep; z < end; z += std::min(1.5f, crest))
        along.push_back(z);
    along.push_back(end);
    // Stripe ends past `steep` were clamped onto it, and the crest's last step can fall just short
    // of `end`. Points that close together would make slivers, so they are dropped. `end` itself
    // may be among them, which is why the last point is then set to it.
    const auto [repeated, last] = std::ranges::unique(along, [](float x, float y) { return y - x < 0.05f; });
    along.erase(repeated, last);
    along.back() = end;

    // Side 0 is the middle line and side 1 the edge, as just half the ramp is built before
    // `Mirror`. The origin lies under the middle of the plain ramp, so a crest does not shift it.
    const auto edge = [&](float z, float side) { return Vec3{side * size.x * 0.5f, height(z), z - size.z * 0.5f}; };
    const auto below = [](Vec3 point) { return Vec3{point.x, 0.f, point.z}; };
    Mesh half;
    for (std::size_t i = 0; i + 1 < along.size(); ++i) {
        const float from = along[i], to = along[i + 1];
        // The middle of a step tells its stripe, because a step's end lies on the border of two:
        // with size.z = 14, the step from 4 to 6 gives 2.5, so stripe 2.
        const auto stripe = std::size_t((from + to) * 0.5f / size.z * Stripes);
        half.AddQuad(edge(from, 0.f), edge(to, 0.f), edge(to, 1.f), edge(from, 1.f), bands[stripe % bands.size()]);
        half.AddQuad(below(edge(from, 1.f)), edge(from, 1.f), edge(to, 1.f), below(edge(to, 1.f)), bands.front());
    }
    const Vec3 lip = edge(end, 1.f);
    const Vec3 middle = edge(end, 0.f);
    return half.AddQuad(below(lip), lip, middle, below(middle), bands.front()).Mirror();
}

// The first key found decides the shape. Lathes and ramps use all the bands, the other shapes just
// the first.
Mesh BuildShape(const Node& part, const Bands& bands) {
    const Surface& surface = bands.front();
    if (part.Has("box")) {
        const auto size = part.At("box").As<Vec3>();
        // Lifted by half its height, so that the box stands on the ground.
        return Box(size, surface).Move({0.f, size.y * 0.5f, 0.f});
    }
    if (part.Has("lathe"))
        return BuildLathe(part, bands);
    if (part.Has("ramp"))
        return BuildRamp(part.At("ramp").As<Vec3>(), part.Get("crest", 0.f), bands);
    if (part.Has("beam"))
        return Tube(part.At("beam").As<Path>(), part.At("thick").As<float>() * 0.6f, 4, surface);
    if (part.Has("plan"))
        return Extrude(part.At("plan").As<Outline>(), 0.f, part.At("height").As<float>(), surface);
    if (part.Has("side")) {
        const float half = part.At("width").As<float>() * 0.5f;
        return ExtrudeAcross(part.At("side").As<Outline>(), -half, half, surface);
    }
    if (!part.Has("sheet"))
        part.Fail("a part is a box, lathe, ramp, beam, plan, side, sheet or model");
    const auto corners = part.At("sheet").As<Path>();
    Mesh sheet;
    // A fan from the first corner: five corners give three triangles. The corners must go round a
    // convex outline, or triangles would reach outside it.
    for (std::size_t i = 2; i < corners.size(); ++i)
        sheet.AddTriangle(corners[0], corners[i - 1], corners[i], surface);
    // The flipped copy makes the sheet visible from behind as well.
    return sheet.Add(Mesh{sheet}.Flip());
}

/// Corners that coincide move alike, so the skin stays closed.
void Roughen(Mesh& mesh, float metres) {
    mesh.Edit([metres](Vertex& vertex) {
        // Gradient noise has the same value at all whole numbers, so without the odd scale and
        // shift, corners on whole metres would tend to move alike.
        const Vec3 at = vertex.position * 1.37f + 0.31f;
        const Vec3 noise{Engine::PerlinNoise(at.y + at.x, at.z), Engine::PerlinNoise(at.z + at.y, at.x),
                         Engine::PerlinNoise(at.x + at.z, at.y)};
        // Noise lies around 0.5, so corners move both ways: 0.6 with `metres` at 0.5 gives a shift
        // of 0.2.
        vertex.position += (noise - 0.5f) * 4.f * metres;
    });
    // The old normals no longer fit the moved corners.
    mesh.Flat();
}

}  // namespace

Palette::Palette(const Node& colours) {
    // An entry may name a colour that comes before it. It cannot name itself or a later one, as
    // `Read` runs before the entry is stored.
    for (const Node& colour : colours.Entries())
        m_colours[colour.Key()] = Read(colour);
}

Colour Palette::operator[](const std::string& name) const {
    const auto found = m_colours.find(name);
    if (found == m_colours.end())
        throw std::runtime_error("the palette has no colour '" + name + "'");
    return found->second;
}

Colour Palette::Read(const Node& colour) const {
    const auto& text = colour.Text();
    // Text that parses as a literal is taken as one, even if a colour has that name.
    if (const auto literal = Engine::Color::Parse(text))
        return literal->Rgba();
    if (!m_colours.contains(text))
        colour.Fail("the palette has no colour '" + text + "'");
    return m_colours.at(text);
}

std::vector<Colour> Palette::ReadAll(const Node& colours) const {
    std::vector<Colour> all;
    for (const Node* colour : OneOrMany(colours))
        all.push_back(Read(*colour));
    return all;
}

Model& Model::Add(const Model& other) {
    shell.Add(other.shell);
    detail.Add(other.detail);
    solid.Add(other.solid);
    return *this;
}

Model& Model::Edit(const std::function<void(Mesh&)>& edit) {
    for (Mesh* mesh : {&shell, &detail, &solid})
        edit(*mesh);
    return *this;
}

Mesh Glaze(Mesh mesh, const Windows& windows) {
    for (auto& [material, triangles] : mesh.parts) {
        for (Triangle& triangle : triangles) {
            const Vec3 normal = FaceNormal(triangle);
            // Leaves out roofs, floors and anything that leans clearly away from upright.
            if (std::abs(normal.y) > 0.2f)
                continue;
            // Either half of a wall spans its whole width and height.
            const auto onWall = [along = RightOf(OnPlan(normal))](const Vertex& vertex) {
                return Vec2{glm::dot(OnPlan(vertex.position), along), vertex.position.y};
            };
            const Vec2 low = glm::min(onWall(triangle[0]), glm::min(onWall(triangle[1]), onWall(triangle[2])));
            const Vec2 size = glm::max(onWall(triangle[0]), glm::max(onWall(triangle[1]), onWall(triangle[2]))) - low;
            // A wall 10 wide and 7 high, with bays of 3 and storeys of 3.4, gets 3 by 2 windows,
            // stretched to fit. The 0.01 pushes near halves upwards, so that rounding errors do
            // not give a wall's two triangles different counts.
            const Vec2 count = glm::round(size / Vec2{windows.bay, windows.storey} + 0.01f);
            // Too small for one window. This also keeps a size of zero out of the division below.
            if (count.x < 1.f || count.y < 1.f)
                continue;
            for (Vertex& vertex : triangle) {
                // The whole part of `uv` counts windows and the fraction is the place within one,
                // so no window is cut at a wall's edge.
                vertex.uv = (onWall(vertex) - low) / size * count;
                vertex.colour.a = 1.f - windows.glazing;
            }
        }
    }
    return mesh;
}

// The pointers lead into `node`, so it must outlive the result. A null node gives no items, which
// lets callers pass an optional key.
std::vector<const Node*> OneOrMany(const Node& node) {
    if (node.IsNull())
        return {};
    if (!node.IsList())
        return {&node};
    std::vector<const Node*> items;
    for (const Node& item : node.Items())
        items.push_back(&item);
    return items;
}

// A `std::map` does not move its elements, so references handed out earlier stay good while more
// models are built. A model is stored once all its parts are done, so it must not contain itself,
// directly or through another.
const Model& ModelLibrary::Get(const std::string& name) {
    if (const auto built = m_built.find(name); built != m_built.end())
        return built->second;
    Model model;
    for (const Node& part : m_models.At(name).Items())
        model.Add(BuildPart(part));
    return m_built[name] = std::move(model);
}

const Model& ModelLibrary::Read(const Node& name) {
    if (!m_models.Has(name.Text()))
        name.Fail("there is no model '" + name.Text() + "'");
    return Get(name.Text());
}

Model ModelLibrary::BuildPart(const Node& part) {
    part.AllowOnly({"box",    "lathe", "sides", "ramp",  "crest",    "beam",    "thick",  "plan",  "height", "side",
                    "width",  "sheet", "model", "color", "material", "windows", "smooth", "rough", "solid",  "hidden",
                    "detail", "scale", "turn",  "at",    "mirror",   "repeat",  "step",   "spin",  "orbit"});
    const std::vector<Colour> colours = m_palette.ReadAll(Optional(part, "color"));
    const int copies = part.Get("repeat", 1);
    Model whole;
    for (int i = 0; i < copies; ++i) {
        // Repeated copies take one colour each in turn, so five copies of two colours go A, B, A,
        // B, A. A ramp keeps the full list for its stripes, and a single copy keeps it for its
        // bands.
        const bool colourEach = copies > 1 && !colours.empty() && !part.Has("ramp");
        Model copy = BuildCopy(part, colourEach ? std::span{&colours[std::size_t(i) % colours.size()], 1} : colours);
        // The order matters. `spin` turns a copy about its own origin because it comes before the
        // move, and `orbit` swings it about the model's origin because it comes after. Copy n gets
        // n times `spin`, `step` and `orbit`: four copies with an orbit of 90 degrees stand at 0,
        // 90, 180 and 270.
        whole.Add(copy.Edit([&part, n = float(i)](Mesh& mesh) {
            mesh.Scale(part.Get("scale", Vec3{1.f})).Rotate(part.Get("turn", Vec3{}));
            mesh.Rotate(part.Get("spin", Vec3{}) * n).Move(part.Get("at", Vec3{}) + part.Get("step", Vec3{}) * n);
            mesh.Rotate(part.Get("orbit", Vec3{}) * n);
        }));
    }
    // Comes after the loop, so the whole set of copies is mirrored and not each in its place.
    if (part.Get("mirror", false))
        whole.Edit(&Mesh::Mirror);
    // Moves the shell over and leaves it empty, so nothing is drawn twice. What cars hit stays the
    // same.
    if (part.Get("detail", false))
        whole.detail.Add(std::exchange(whole.shell, {}));
    return whole;
}

Model ModelLibrary::BuildCopy(const Node& part, std::span<const Colour> colours) {
    if (part.Has("model")) {
        // A copy, so that recolouring does not reach the stored model. Its shape is taken as it
        // is: `material`, `rough`, `smooth`, `windows`, `hidden` and `solid` have no effect on a
        // part that borrows a model.
        Model model = Read(part.At("model"));
        if (!colours.empty())
            model.Edit([&colours](Mesh& mesh) { mesh.Edit([&colours](Vertex& v) { v.colour = colours.front(); }); });
        return model;
    }

    Bands bands;
    for (const Colour& colour : colours)
        bands.push_back({part.Get<std::string>("material", BuildingMaterial), colour});
    // `BuildShape` takes the first band and divides by their number, so there must be at least
    // one.
    if (bands.empty())
        bands.push_back({part.Get<std::string>("material", BuildingMaterial)});

    // Roughening comes before smoothing because it ends by making the mesh flat, which would undo
    // the smooth normals. Windows come last and are fitted to the walls as they finally stand.
    Mesh shape = BuildShape(part, bands);
    if (part.Has("rough"))
        Roughen(shape, part.At("rough").As<float>());
    if (part.Get("smooth", false))
        shape.Smooth(65.f);
    if (const Node& windows = Optional(part, "windows"); !windows.IsNull())
        shape = Glaze(shape, {windows.At("bay").As<float>(), windows.At("storey").As<float>(),
                              windows.At("glazing").As<float>()});

    // A hidden part is solid without being seen. A visible one can be driven through unless it
    // asks to be `solid`, and then cars hit the very mesh that is drawn.
    if (part.Get("hidden", false))
        return {.solid = shape};
    return {.shell = shape, .solid = part.Get("solid", false) ? shape : Mesh{}};
}

}  // namespace Bake::World
