/*
 * Wraps HarfBuzz: the constructor opens the font file, and Shape turns a text into glyph numbers
 * with places in ems. Shape works on a buffer of its own and shares only the font, which it does
 * not change.
 */
#include "engine/canvas/text/Typeface.h"

#include <hb.h>

#include <stdexcept>

namespace Engine {

Typeface::Typeface(std::span<const std::uint8_t> file) {
    // Read-only mode makes HarfBuzz use the bytes in place instead of copying them.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(file.data()), static_cast<unsigned>(file.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    const std::shared_ptr<hb_face_t> face{hb_face_create(blob, 0), hb_face_destroy};
    // HarfBuzz counts references: the face keeps the blob, and the font below keeps the face, so
    // letting go of both here is right.
    hb_blob_destroy(blob);
    // HarfBuzz returns an empty face instead of an error for data that it cannot read.
    if (hb_face_get_glyph_count(face.get()) == 0)
        throw std::invalid_argument("this is not a font");
    m_font = {hb_font_create(face.get()), hb_font_destroy};
    m_unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
}

std::vector<Typeface::Shaped> Typeface::Shape(std::string_view text, bool tabularDigits) const {
    const auto feature = [](std::string_view tag, bool on) {
        return hb_feature_t{hb_tag_from_string(tag.data(), static_cast<int>(tag.size())), on, HB_FEATURE_GLOBAL_START,
                            HB_FEATURE_GLOBAL_END};
    };
    const hb_feature_t features[] = {feature("liga", false), feature("calt", false), feature("tnum", tabularDigits)};

    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer{hb_buffer_create(), hb_buffer_destroy};
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // Direction and script are set by hand because HarfBuzz does not guess them unless asked.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(m_font.get(), buffer.get(), features, std::size(features));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Shaped> glyphs;
    glyphs.reserve(count);
    // After shaping, `codepoint` holds a glyph number and `cluster` the byte offset of the source
    // letter. The font's scale is still its default, the units of the em, so an advance of 550 at
    // 1000 units becomes 0.55.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, float(positions[i].x_advance) / m_unitsPerEm,
                          Vec2{positions[i].x_offset, positions[i].y_offset} / m_unitsPerEm});
    return glyphs;
}

}  // namespace Engine
