#include "tools/bake/world/Buildings.h"

namespace Bake::World {
namespace {

constexpr float Storey = 3.4f;
constexpr float ShopHeight = 4.4f;

Mesh Walls(const Outline& plan, float bottom, float top, const Surface& surface) {
    return Loft({Raised(plan, bottom), Raised(plan, top)}, surface, {.closed = true});
}

/// Designs one building, around the origin.
class Architect {
public:
    Architect(Site& site, const Node& style)
        : m_random(site.random), m_palette(site.palette), m_style(style), m_wall(Pick("colors")),
          m_windows{.bay = Draw("bay"), .storey = Storey, .glazing = Draw("glazing")},
          m_chamfered(m_random.Chance(style.Get("chamfer", 0.f))) {}

    Model Design(Vec2 size) {
        const auto range = m_style.At("storeys").As<Vec2>();
        int storeys = m_random.Range(int(range.x), int(range.y) + 1);
        m_model.solid = Extrude(PlanOf(size), 0.f, float(storeys) * Storey, m_wall);
        if (m_style.Get("shops", false)) {
            AddShops(size);
            --storeys;
        }

        for (int tiers = m_random.Range(1, m_style.Get("tiers", 1) + 1); tiers > 1; --tiers) {
            const int share = int(float(storeys) * m_random.Range(0.3f, 0.7f));
            AddStoreys(size, share);
            AddFlatRoof(size);
            storeys -= share;
            size *= Vec2{m_random.Range(0.65f, 0.9f), m_random.Range(0.65f, 0.9f)};
        }
        AddStoreys(size, storeys);
        if (m_style.Has("roofs")) {
            AddPitchedRoof(size);
        } else {
            AddFlatRoof(size);
            AddRooftop(size);
        }
        return std::move(m_model);
    }

private:
    float Draw(const char* key) {
        const auto range = m_style.At(key).As<Vec2>();
        return m_random.Range(range.x, range.y);
    }

    Surface Pick(const char* key) {
        const std::vector<Colour> colours = m_palette.ReadAll(m_style.At(key));
        return {BuildingMaterial, m_random.Pick(colours)};
    }

    Outline PlanOf(Vec2 size) const {
        const Outline plan = Rectangle(size * -0.5f, size * 0.5f);
        return m_chamfered ? Bevel(plan, std::min(size.x, size.y) * 0.2f) : plan;
    }

    void AddShops(Vec2 size) {
        const std::array awnings{"red", "teal", "navy", "green", "orange", "charcoal", "white"};
        const Outline plan = PlanOf(size);
        const Surface front{BuildingMaterial, glm::mix(m_wall.colour, m_palette["slate"], 0.35f)};
        m_model.shell.Add(
            Glaze(Walls(plan, 0.f, ShopHeight, front), {.bay = 5.f, .storey = ShopHeight, .glazing = 0.6f}));
        const Outline brim = Grow(plan, 0.9f);
        const float drop = m_random.Range(0.f, 0.3f);
        m_model.detail.Add(Loft({Raised(plan, 3.7f - drop), Raised(brim, 3.7f - drop), Raised(plan, 4.6f - drop)},
                                m_palette.Built(m_random.Pick(awnings)), {.closed = true}));
        m_height = ShopHeight;
    }

    void AddStoreys(Vec2 size, int count) {
        const float top = m_height + float(count) * Storey;
        m_model.shell.Add(Glaze(Walls(PlanOf(size), m_height, top, m_wall), m_windows));
        m_height = top;
    }

    void AddFlatRoof(Vec2 size) {
        const Outline plan = PlanOf(size);
        m_model.shell.Add(Floor(plan, m_height, m_palette.Built("concrete")));
        const Outline cornice = Grow(plan, 0.45f);
        m_model.detail.Add(Loft({Raised(plan, m_height - 0.4f), Raised(cornice, m_height + 0.7f)},
                                m_palette.Built("white"), {.closed = true}));
    }

    void AddRooftop(Vec2 size) {
        const Vec2 centre = m_random.InsideUnitCircle() * size * 0.15f;
        const Vec2 half = size * m_random.Range(0.14f, 0.26f);
        const float top = m_height + m_random.Range(2.5f, 5.f);
        m_model.shell.Add(Extrude(Rectangle(centre - half, centre + half), m_height, top, m_palette.Built("silver")));
        if (m_height > 80.f)
            m_model.shell.Add(
                Lathe({{0.6f, top}, {0.f, top + 22.f}}, 3, m_palette.Built("red")).Move(Raised(centre, 0.f)));
    }

    /// The ridge runs the long way.
    void AddPitchedRoof(Vec2 size) {
        constexpr float Eaves = 0.6f;
        const float span = std::min(size.x, size.y) * 0.5f;
        const float length = std::max(size.x, size.y) * 0.5f;
        const float pitch = m_style.Get("pitch", m_random.Range(0.45f, 0.7f));
        const float ridge = m_height + span * pitch;
        const float low = m_height - Eaves * pitch;
        const float end = length + Eaves;

        Mesh slope;
        slope.AddQuad({0.f, ridge, -end}, {0.f, ridge, end}, {span + Eaves, low, end}, {span + Eaves, low, -end},
                      Pick("roofs"));
        Mesh roof = slope;
        roof.AddTriangle({-span, m_height, -length}, {0.f, ridge, -length}, {span, m_height, -length}, m_wall);
        roof.Add(Mesh{roof}.Rotate({0.f, 180.f, 0.f}));

        const Vec3 turn{0.f, size.x > size.y ? 90.f : 0.f, 0.f};
        m_model.shell.Add(roof.Rotate(turn));
        m_model.detail.Add(slope.Mirror().Flip().Rotate(turn));
    }

    Engine::RandomSource& m_random;
    const Palette& m_palette;
    const Node& m_style;
    Surface m_wall;
    Windows m_windows;
    bool m_chamfered;
    Model m_model;
    float m_height = 0.f;
};

/// Where the borders between `count` lots of uneven width lie, both ends included.
std::vector<float> Divide(float from, float to, int count, Engine::RandomSource& random) {
    std::vector<float> borders{from};
    for (int i = 1; i < count; ++i)
        borders.push_back(glm::mix(from, to, (float(i) + random.Range(-0.14f, 0.14f)) / float(count)));
    borders.push_back(to);
    return borders;
}

}  // namespace

void BuildOnPlot(Site& site, const Rect& plot, const Node& style) {
    const glm::ivec2 lots{style.At("lots").As<Vec2>()};
    const auto gap = style.At("gap").As<Vec2>();
    const std::vector<float> xs = Divide(plot.Min().x, plot.Max().x, lots.x, site.random);
    const std::vector<float> zs = Divide(plot.Min().y, plot.Max().y, lots.y, site.random);
    const auto gaps = [&] { return Vec2{site.random.Range(gap.x, gap.y), site.random.Range(gap.x, gap.y)}; };

    for (std::size_t row = 1; row < zs.size(); ++row) {
        for (std::size_t column = 1; column < xs.size(); ++column) {
            if (row > 1 && column > 1 && row + 1 < zs.size() && column + 1 < xs.size())
                continue;
            const Vec2 min = Vec2{xs[column - 1], zs[row - 1]} + gaps();
            const Rect footprint = Rect::Between(min, Vec2{xs[column], zs[row]} - gaps());
            site.Place(Architect{site, style}.Design(footprint.Size()), {.at = footprint.Center()});
        }
    }
}

}  // namespace Bake::World
