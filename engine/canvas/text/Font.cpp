/*
 * Completes a font once its document has filled the fields, and looks up glyphs and icons with a
 * fallback for those that are missing.
 */
#include "engine/canvas/text/Font.h"

#include "engine/content/Content.h"
#include "engine/render/Texture.h"

namespace Engine {

void Font::HandleLoaded() {
    // GetGlyph falls back on glyph 0 without a check, and the width is a divisor below.
    if (!m_file || !m_distances || m_pageWidth <= 0 || !m_glyphs.contains(0))
        throw std::invalid_argument("the font is incomplete");
    m_typeface.emplace(m_file->Data());
    const auto distances = m_distances->Data();
    // The height rounds down: 1000 bytes at a width of 64 give 15 rows, and the last 40 bytes are
    // left out of the copy.
    Bitmap page{{m_pageWidth, static_cast<int>(distances.size()) / m_pageWidth}, PixelFormat::R8};
    std::ranges::copy(distances.first(page.Bytes().size()), page.Bytes().begin());
    m_page = std::make_shared<Texture>(std::move(page));
}

const Font::Glyph& Font::GetGlyph(unsigned id) const {
    const auto found = m_glyphs.find(id);
    return found == m_glyphs.end() ? m_glyphs.at(0) : found->second;
}

const TextSettings& TextSettings::Current() {
    return *LoadAsset<TextSettings>("ui/text");
}

std::shared_ptr<Sprite> TextSettings::FindIcon(const std::string& set, std::size_t index) const {
    const auto icons = iconSets.find(set);
    return icons != iconSets.end() && index < icons->second.size() ? icons->second[index] : nullptr;
}

}  // namespace Engine
