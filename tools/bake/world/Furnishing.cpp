/*
 * Turns nodes of a description into paving, paint, models, markers and barriers on the `Site` that
 * each function is handed. `Furnish` picks one handler per thing by the first telling key it
 * finds, and each handler adds `origin` to the places it reads. The order of the list matters:
 * paved and cleared areas are claimed as they are met, and a later scatter asks the site what is
 * still free. `Enclose` and `Bore` serve the edge of a zone and its tunnels, and take their places
 * as they stand, with no origin.
 */
#include "tools/bake/world/Furnishing.h"

namespace Bake::World {
namespace {

Rect Moved(const Rect& area, Vec2 offset) {
    return Rect::Between(area.Min() + offset, area.Max() + offset);
}

void Pave(Site& site, const Node& thing, Vec2 origin) {
    const Rect area = Moved(ReadArea(thing.At("area")), origin);
    // One height, taken at the centre, serves the whole floor, so paving is level even where the
    // land under it is not.
    const float height = site.HeightAt(area.Center()) - Terrain::Plain;
    const Surface surface = site.palette.Ground(thing.At("pave").Text());
    const Mesh floor = Diced(Floor(Rounded(area, thing.Get("round", 0.f), 4), height, surface), 64.f);
    site.paving.Add(floor);
    site.Claim(floor);
}

void Mark(Site& site, const Node& thing, Vec2 origin) {
    auto line = thing.At("line").As<Outline>();
    // `line` is a copy, so shifting its points leaves the description as it was.
    for (Vec2& point : line)
        point += origin;
    site.Mark(line, thing.At("width").As<float>(), thing.At("mark").Text(), thing.Get("dash", Vec2{}));
}

// Adds nothing to see. The strip is claimed so that a later `Scatter` finds it taken.
void Clear(Site& site, const Node& thing, Vec2 origin) {
    const auto [from, to] = thing.At("clear").As<std::array<Vec2, 2>>();
    site.Claim(Strip(origin + from, origin + to, thing.At("width").As<float>()));
}

// Refuses low ground and steep ground. The slope comes from two more heights, 3 to the side along
// each axis: a rise of 1.5 on both gives (0.5, 0.5), whose length of 0.71 passes, while a rise of
// 3 on one gives 1 and fails.
bool CanGrow(const Site& site, Vec2 point) {
    constexpr float Step = 3.f;
    const float height = site.HeightAt(point);
    const Vec2 slope =
        (Vec2{site.HeightAt(point + Vec2{Step, 0.f}), site.HeightAt(point + Vec2{0.f, Step})} - height) / Step;
    return height > Terrain::Plain - 0.1f && glm::length(slope) < 0.8f;
}

// Draws places at random and keeps those that are free and fit to grow on. A count of 10 allows
// 120 tries, after which a crowded area simply ends up with fewer. A rejected try has already
// drawn its place, yaw and scale, so a change in what is free also shifts what `site.random` gives
// to everything after it.
void Scatter(Site& site, const Node& thing, Vec2 origin) {
    constexpr int TriesEach = 12;
    const Rect area = Moved(ReadArea(thing.At("within")), origin);
    const std::vector<const Node*> names = OneOrMany(thing.At("model"));
    const Vec2 scales = thing.Get("scale", Vec2{0.85f, 1.25f});
    int wanted = thing.At("count").As<int>();
    for (int tries = wanted * TriesEach; wanted > 0 && tries > 0; --tries) {
        const Placement placement{.at = area.Min() + area.Size() * Vec2{site.random.Value(), site.random.Value()},
                                  .yaw = site.random.Range(0.f, 360.f),
                                  .scale = site.random.Range(scales.x, scales.y)};
        if (site.IsFree(placement.at, 2.5f * placement.scale) && CanGrow(site, placement.at)) {
            site.Place(site.models.Read(*site.random.Pick(names)), placement);
            --wanted;
        }
    }
}

void PlaceRow(Site& site, const Node& thing, Vec2 origin) {
    const auto first = thing.At("at").As<Vec2>();
    const Vec2 last = thing.Get("to", first);
    const int count = thing.Get("count", 1);
    for (int i = 0; i < count; ++i) {
        // Both ends of the row are filled: five from x = 0 to x = 8 stand at 0, 2, 4, 6 and 8. The
        // `max` keeps a single one at `first` instead of dividing by zero.
        const Placement placement{.at = origin + glm::mix(first, last, float(i) / float(std::max(1, count - 1))),
                                  .yaw = thing.Get("yaw", 0.f),
                                  .lift = thing.Get("lift", 0.f),
                                  .conform = thing.Get("conform", false)};
        if (thing.Has("marker"))
            site.PlaceMarker(thing.At("marker").Text(), placement);
        // A marker can share its place with a prop or a model. A prop goes before a model, and
        // takes neither `lift` nor `conform`.
        if (thing.Has("prop"))
            site.PlaceProp(thing.At("prop").Text(), placement.at, placement.yaw);
        else if (thing.Has("model") || !thing.Has("marker"))
            site.Place(site.models.Read(thing.At("model")), placement);
    }
}

}  // namespace

void Furnish(Site& site, const Node& things, Vec2 origin) {
    for (const Node& thing : things.Items()) {
        // One list covers the keys of all the handlers, so a key that a handler starts to read has
        // to be added here too.
        thing.AllowOnly({"clear", "marker", "pave", "area", "round", "mark", "line", "width", "dash", "model", "prop",
                         "at", "to", "within", "count", "yaw", "scale", "lift", "conform"});
        if (thing.Has("pave"))
            Pave(site, thing, origin);
        else if (thing.Has("mark"))
            Mark(site, thing, origin);
        else if (thing.Has("clear"))
            Clear(site, thing, origin);
        else if (thing.Has("within"))
            Scatter(site, thing, origin);
        else
            PlaceRow(site, thing, origin);
    }
}

void Enclose(Site& site, const Node& zone, std::span<const Tunnel> tunnels) {
    constexpr float CornerRadius = 60.f;
    constexpr float WallHeight = 120.f;
    constexpr float Thickness = 0.5f;
    const auto height = zone.At("barrier").At("height").As<float>();
    const Surface surface = site.palette.Built(zone.At("barrier").At("color").Text());

    Outline border = Rounded(ReadArea(zone.At("bounds")), CornerRadius, 6);
    // Repeating the first point closes the ring, since the loop joins each point to the one before
    // it. Short pieces then let the wall follow the ground, whose height is read at their ends.
    border.push_back(border.front());
    border = Resampled(border, Terrain::Cell);
    for (std::size_t i = 1; i < border.size(); ++i) {
        const Vec2 outwards = RightOf(glm::normalize(border[i] - border[i - 1])) * Thickness;
        const auto wall = [&](float bottom, float top) {
            const auto post = [&](Vec2 at) {
                const float ground = site.HeightAt(at);
                // A post runs across the top and down the border line, so a lofted piece has a top
                // and one face but no back.
                return Path{Raised(at + outwards, ground + top), Raised(at, ground + top), Raised(at, ground + bottom)};
            };
            return Loft({post(border[i]), post(border[i - 1])}, surface);
        };
        // The last piece on either side reaches into the portal's face but not into the bore.
        const Vec2 middle = (border[i - 1] + border[i]) * 0.5f;
        const bool atMouth =
            std::ranges::any_of(tunnels, [middle](const Tunnel& t) { return t.DistanceToMouth(middle) < 12.f; });
        // At a mouth the unseen wall starts above the portal, so a car can drive in but not jump
        // over. Elsewhere it starts 1 below the ground, which leaves no slit where the land dips
        // between two posts.
        site.limits.Add(wall(atMouth ? Tunnel::PortalHeight : -1.f, WallHeight));
        if (!atMouth)
            site.PlaceDetail(wall(-1.f, height));
        site.Claim(Strip(border[i - 1], border[i], 4.f));
    }
}

void Bore(Site& site, const Tunnel& tunnel) {
    site.Place(tunnel.Build(site.palette), {.at = tunnel.from, .yaw = YawOf(tunnel.Direction())});
    // The tunnel's floor lies at height 0 from end to end, whatever the land above it does.
    site.paving.Add(Diced(
        Floor(Strip(tunnel.from, tunnel.to, 2.f * Tunnel::PortalHalfWidth), 0.f, site.palette.Ground("tunnel")), 64.f));
    site.Mark({tunnel.from, tunnel.to}, 0.25f, "yellow", {4.f, 6.f});
}

}  // namespace Bake::World
