#include "tools/bake/pipeline/Job.h"
#include "tools/bake/ui/Generators.h"
#include "tools/bake/ui/Shelves.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <map>

namespace Bake {
namespace {

using namespace Engine;

/// The widest page; a narrower one is taken where it holds the same drawings in fewer pixels.
constexpr int PageWidth = 2048;
/// Clear pixels around each drawing, so that its neighbours stay out of it when it is shown small.
constexpr int Margin = 8;

struct AtlasParameters {
    std::map<std::string, float> borders;
    /// Drawings that a screen shows without the rest, by the name of the page of their own that they go on: that
    /// screen then holds only the small page, and the big one can be let go of while it shows.
    std::map<std::string, std::vector<std::string>> pages;

    ENGINE_RECORD(AtlasParameters, borders, pages)
};

/// Clear pixels take the drawing's mean colour; filtering would otherwise blend black into its edge.
Bitmap WithStraightAlpha(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const PixelSize size{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    const auto premultipliedAt = [&](int x, int y) {
        std::uint32_t argb = 0;
        const int offset = y * cairo_image_surface_get_stride(surface) + x * 4;
        std::memcpy(&argb, cairo_image_surface_get_data(surface) + offset, sizeof argb);
        return Vec4{argb >> 16 & 0xff, argb >> 8 & 0xff, argb & 0xff, argb >> 24} / 255.f;
    };
    const auto straight = [](Vec4 color) { return Color::FromVec4({Vec3{color} / std::max(color.a, 1e-6f), color.a}); };

    Vec4 sum;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            sum += premultipliedAt(x, y);
    Bitmap picture{size, PixelFormat::Rgba8, straight(sum).WithAlpha(0.f)};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (const Vec4 color = premultipliedAt(x, y); color.a > 0.f)
                picture.Set(x, y, straight(color));
    return picture;
}

Bitmap Rasterize(const std::string& name, const Bytes& svg) {
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing{
        rsvg_handle_new_from_data(svg.data(), svg.size(), nullptr), g_object_unref};
    RsvgRectangle area{Margin, Margin};
    if (!drawing || !rsvg_handle_get_intrinsic_size_in_pixels(drawing.get(), &area.width, &area.height))
        throw ContentError(fmt::format("{}: this is not an SVG drawing with a width and a height", name));

    const std::shared_ptr<cairo_surface_t> surface{
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.width) + 2 * Margin, int(area.height) + 2 * Margin),
        cairo_surface_destroy};
    const std::shared_ptr<cairo_t> context{cairo_create(surface.get()), cairo_destroy};
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &area, nullptr))
        throw ContentError(fmt::format("{}: the drawing cannot be rendered", name));
    return WithStraightAlpha(surface.get());
}

PackedPage PackSmallest(std::span<const Bitmap> pictures) {
    const int widest = std::ranges::max(pictures, {}, &Bitmap::Width).Width();
    PackedPage smallest = PackOnShelves(pictures, PageWidth);
    for (int width = PageWidth / 2; width >= widest; width /= 2)
        if (PackedPage packed = PackOnShelves(pictures, width);
            packed.page.Height() * width < smallest.page.Height() * smallest.page.Width())
            smallest = std::move(packed);
    return smallest;
}

}  // namespace

void BakeAtlas(Job& job) {
    const auto parameters = Read<AtlasParameters>(job.Parameters());
    std::map<std::string, std::string> pageOf;
    for (const auto& [page, drawings] : parameters.pages)
        for (const std::string& name : drawings)
            if (!pageOf.emplace(name, page).second)
                throw std::invalid_argument(fmt::format("the drawing '{}' is given two pages", name));

    // By page, the main one ("") first.
    std::map<std::string, std::pair<std::vector<std::string>, std::vector<Bitmap>>> drawings;
    for (const std::string& file : job.List(job.Path())) {
        const std::string name = std::filesystem::path{file}.stem();
        const auto page = pageOf.find(name);
        auto& [names, pictures] = drawings[page == pageOf.end() ? "" : page->second];
        names.push_back(name);
        pictures.push_back(Rasterize(file, job.ReadFile(file)));
        if (page != pageOf.end())
            pageOf.erase(page);
    }
    if (!pageOf.empty())
        throw std::invalid_argument(fmt::format("there is no drawing '{}' to put on a page", pageOf.begin()->first));

    Node sprites;
    for (const auto& [page, named] : drawings) {
        const auto& [names, pictures] = named;
        const PackedPage packed = PackSmallest(pictures);
        const Vec2 margin = float(Margin) / Vec2{packed.page.Size()};
        const std::string texture = job.Path() + (page.empty() ? "" : "-" + page) + "-atlas.png";
        job.Write(texture, packed.page.EncodePng());
        for (std::size_t i = 0; i < names.size(); ++i) {
            sprites[names[i]] = Node::Map(
                {{"uvMin", ToNode(packed.uvs[i].Min() + margin)}, {"uvMax", ToNode(packed.uvs[i].Max() - margin)}});
            if (!page.empty())
                sprites[names[i]]["texture"] = texture;
        }
    }
    for (const auto& [name, border] : parameters.borders) {
        if (!sprites.Has(name))
            throw std::invalid_argument(fmt::format("there is no drawing '{}' to give a border", name));
        sprites[name]["border"] = border;
    }

    const std::string texture = job.Path() + "-atlas.png";
    job.WriteDocument(
        job.Path(), Node::Map({{"each", Node::Map({{"class", "Sprite"}, {"texture", texture}})}, {"assets", sprites}}));
}

}  // namespace Bake
