#include "tools/bake/pipeline/Job.h"
#include "tools/bake/ui/Generators.h"
#include "tools/bake/ui/Shelves.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <map>

namespace Bake {
namespace {

using namespace Engine;

constexpr int PageWidth = 2048;
/// Clear pixels around each drawing, so that its neighbours stay out of it when it is shown small.
constexpr int Margin = 8;

struct AtlasParameters {
    std::map<std::string, float> borders;

    ENGINE_RECORD(AtlasParameters, borders)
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

}  // namespace

void BakeAtlas(Job& job) {
    const auto parameters = Read<AtlasParameters>(job.Parameters());
    std::vector<std::string> names;
    std::vector<Bitmap> pictures;
    for (const std::string& file : job.List(job.Path())) {
        names.push_back(std::filesystem::path{file}.stem());
        pictures.push_back(Rasterize(file, job.ReadFile(file)));
    }

    const PackedPage packed = PackOnShelves(pictures, PageWidth);
    const Vec2 margin = float(Margin) / Vec2{packed.page.Size()};
    Node sprites;
    for (std::size_t i = 0; i < names.size(); ++i)
        sprites[names[i]] = Node::Map(
            {{"uvMin", ToNode(packed.uvs[i].Min() + margin)}, {"uvMax", ToNode(packed.uvs[i].Max() - margin)}});
    for (const auto& [name, border] : parameters.borders) {
        if (!sprites.Has(name))
            throw std::invalid_argument(fmt::format("there is no drawing '{}' to give a border", name));
        sprites[name]["border"] = border;
    }

    const std::string texture = job.Path() + "-atlas.png";
    job.Write(texture, packed.page.EncodePng());
    job.WriteDocument(
        job.Path(), Node::Map({{"each", Node::Map({{"class", "Sprite"}, {"texture", texture}})}, {"assets", sprites}}));
}

}  // namespace Bake
