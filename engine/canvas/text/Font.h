#pragma once

#include "engine/canvas/text/Typeface.h"
#include "engine/content/Asset.h"
#include "engine/math/Bounds.h"

#include <map>
#include <optional>

namespace Engine {

class Sprite;
class Texture;

/// A typeface with its glyphs as distance fields, which are sharp at any size. The bake writes these from
/// content/ui/fonts.yaml. Lengths are in ems.
class Font : public Asset {
public:
    struct Glyph {
        Rect area;  ///< From the pen's place on the base line.
        Rect uv;

        ENGINE_RECORD(Glyph, area, uv)
    };

    float capHeight = 0.7f;
    float distanceRange = 0.f;  ///< From black to white on the page, with the outline halfway.

    std::vector<Typeface::Shaped> Shape(std::string_view text, bool tabularDigits) const {
        return m_typeface->Shape(text, tabularDigits);
    }
    /// The font's sign for a missing letter, if that glyph was not baked.
    const Glyph& GetGlyph(unsigned id) const;
    Texture& Page() const { return *m_page; }

    void HandleLoaded() override;

    ENGINE_CLASS(Font, Asset, capHeight, distanceRange, m_file, m_distances, m_pageWidth, m_glyphs)

private:
    std::shared_ptr<DataFile> m_file;
    std::shared_ptr<DataFile> m_distances;  ///< A byte for each pixel of the page.
    int m_pageWidth = 0;
    std::map<unsigned, Glyph> m_glyphs;

    std::optional<Typeface> m_typeface;
    std::shared_ptr<Texture> m_page;
};

/// What all labels share: content/ui/text.yaml.
class TextSettings : public Asset {
public:
    std::shared_ptr<Font> font;
    /// What `<sprite="Set" index=0>` chooses from.
    std::map<std::string, std::vector<std::shared_ptr<Sprite>>> iconSets;

    static const TextSettings& Current();
    std::shared_ptr<Sprite> FindIcon(const std::string& set, std::size_t index) const;

    ENGINE_CLASS(TextSettings, Asset, font, iconSets)
};

}  // namespace Engine
