#include "engine/canvas/text/Typeface.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/ui/DistanceField.h"
#include "tools/bake/ui/Generators.h"
#include "tools/bake/ui/Shelves.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <set>

namespace Bake {
namespace {

using namespace Engine;

constexpr int PageWidth = 1024;
constexpr int Em = 56;     ///< Pixels of the page.
constexpr int Spread = 6;  ///< Pixels from the outline to black, and to white.
constexpr int Oversampling = 4;

struct FontParameters {
    std::string file;
    float slant = 0.f;    ///< Degrees by which the letters lean.
    float thicken = 0.f;  ///< Ems added around each stroke.

    ENGINE_RECORD(FontParameters, file, slant, thicken)
};

struct FontsParameters {
    std::string letters;
    std::map<std::string, FontParameters> fonts;

    ENGINE_RECORD(FontsParameters, letters, fonts)
};

/// Turns a font file's glyphs into distance fields.
class GlyphRasterizer {
public:
    GlyphRasterizer(const Bytes& file, const FontParameters& parameters) : m_thicken(parameters.thicken) {
        FT_Library library = nullptr;
        Check(FT_Init_FreeType(&library));
        m_library = {library, FT_Done_FreeType};
        Check(FT_New_Memory_Face(library, file.data(), static_cast<FT_Long>(file.size()), 0, &m_face));
        Check(FT_Set_Pixel_Sizes(m_face, 0, Em * Oversampling));
        constexpr FT_Fixed One = 0x10000;
        FT_Matrix shear{One, RoundToInt(std::tan(parameters.slant * DegToRad) * One), 0, One};
        FT_Set_Transform(m_face, &shear, nullptr);
    }

    float CapHeight() const { return float(Render(FT_Get_Char_Index(m_face, 'H')).bitmap_top) / (Em * Oversampling); }

    /// `area` becomes where the field lies from the pen, in ems.
    Bitmap Field(unsigned glyph, Rect& area) const {
        const FT_GlyphSlotRec& slot = Render(glyph);
        const PixelSize drawn{slot.bitmap.width, slot.bitmap.rows};
        const PixelSize size = (drawn + Oversampling - 1) / Oversampling + 2 * Spread;
        const PixelSize fine = size * Oversampling;
        constexpr int Inset = Spread * Oversampling;

        Bytes coverage(static_cast<std::size_t>(fine.x * fine.y));
        for (int y = 0; y < drawn.y; ++y)
            std::copy_n(slot.bitmap.buffer + y * slot.bitmap.pitch, drawn.x, &coverage[(y + Inset) * fine.x + Inset]);
        const Vec2 corner{slot.bitmap_left - Inset, slot.bitmap_top + Inset - fine.y};
        area = Rect::Between(corner / float(Em * Oversampling), (corner + Vec2{fine}) / float(Em * Oversampling));
        return Reduce(SignedDistances(coverage, fine.x), size);
    }

private:
    static void Check(FT_Error error) {
        if (error != 0)
            throw std::runtime_error("a font cannot be read");
    }

    const FT_GlyphSlotRec& Render(unsigned glyph) const {
        Check(FT_Load_Glyph(m_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING));
        return *m_face->glyph;
    }

    Bitmap Reduce(const std::vector<float>& distances, PixelSize size) const {
        Bitmap field{size, PixelFormat::R8};
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // The four fine pixels around this one's middle.
                const int row = size.x * Oversampling;
                const int first = (y * row + x) * Oversampling + (Oversampling / 2 - 1) * (row + 1);
                const float sum =
                    distances[first] + distances[first + 1] + distances[first + row] + distances[first + row + 1];
                const float pixels = sum / 4.f / Oversampling + m_thicken * Em;
                field.Set(x, y, {.r = Clamp01(0.5f + pixels / (2 * Spread))});
            }
        }
        return field;
    }

    std::shared_ptr<FT_LibraryRec_> m_library;  ///< Owns the face.
    FT_Face m_face = nullptr;
    float m_thicken;
};

/// Asks the game's own shaper, which may well choose other glyphs than the font's table of letters names.
std::set<unsigned> GlyphsOf(const Bytes& file, const std::string& letters) {
    const Typeface typeface{file};
    std::set<unsigned> glyphs{0};
    for (const bool tabular : {false, true})
        for (const Typeface::Shaped& shaped : typeface.Shape(letters, tabular))
            glyphs.insert(shaped.glyph);
    return glyphs;
}

Node ToNode(const Rect& rect) {
    return Engine::ToNode(Vec4{rect.Min(), rect.Size()});
}

void BakeFont(Job& job, const std::string& path, const FontParameters& parameters, const std::string& letters) {
    const Bytes file = job.ReadFile(parameters.file);
    const std::set<unsigned> ids = GlyphsOf(file, letters);
    const GlyphRasterizer rasterizer{file, parameters};
    std::vector<Bitmap> fields;
    std::vector<Rect> areas;
    fields.reserve(ids.size());
    areas.reserve(ids.size());
    for (const unsigned id : ids)
        fields.push_back(rasterizer.Field(id, areas.emplace_back()));

    const PackedPage packed = PackOnShelves(fields, PageWidth);
    Node glyphs;
    for (std::size_t i = 0; const unsigned id : ids) {
        glyphs[std::to_string(id)] = Node::Map({{"area", ToNode(areas[i])}, {"uv", ToNode(packed.uvs[i])}});
        ++i;
    }
    job.Write(path + "-face.otf", file);
    job.Write(path + "-distances.bin", {packed.page.Bytes().begin(), packed.page.Bytes().end()});
    job.WriteDocument(path, Node::Map({{"class", "Font"},
                                       {"file", path + "-face"},
                                       {"distances", path + "-distances"},
                                       {"pageWidth", PageWidth},
                                       {"capHeight", rasterizer.CapHeight()},
                                       {"distanceRange", 2.f * Spread / Em},
                                       {"glyphs", glyphs}}));
}

}  // namespace

void BakeFonts(Job& job) {
    const auto parameters = Read<FontsParameters>(job.Parameters());
    for (const auto& [name, font] : parameters.fonts)
        BakeFont(job, job.Path() + "/" + name, font, parameters.letters);
}

}  // namespace Bake
