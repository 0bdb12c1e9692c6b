#pragma once

#include "engine/canvas/Widget.h"

#include <memory>
#include <string>

namespace Engine {

class Font;

/// A label. It understands `<u>`, `<color=#rrggbb>` and `<sprite="Set" index=0>`, and shrinks rather than sticking out
/// of its rectangle.
class Text : public Graphic {
public:
    enum class HorizontalAlign { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    std::string text;
    std::shared_ptr<Font> font;  ///< Without one, that of the `TextSettings`.
    float size = 24.f;           ///< Canvas units to the em; never less than `LegibleSize`.
    float minScale = 0.5f;       ///< How far it may shrink; 1 for not at all.
    HorizontalAlign align = HorizontalAlign::Center;
    VerticalAlign valign = VerticalAlign::Middle;
    bool wrap = false;
    bool uppercase = false;
    bool tabular = false;      ///< Gives all digits one width, so that a running number stands still.
    bool shadow = false;       ///< For text that lies directly over the scene.
    float tracking = 0.f;      ///< Ems added after each letter.
    float lineSpacing = 1.3f;  ///< Ems from one base line to the next.

    Text();
    ~Text() override;

    void SetText(std::string value) { text = std::move(value); }
    /// What can be read: the text without its tags and icons.
    const std::string& PlainText();
    /// The least size that a phone's screen shows legibly, in canvas units: a share of the screen's height.
    static float LegibleSize();
    /// `size`, or the legible size where that is larger.
    float ShownSize() const;
    /// The size at which it is shown, as of the last layout.
    float FittedSize();
    /// The block of lines as shown, in canvas units from the bottom left corner of its rectangle.
    Rect InkBounds();

    void AddTo(LayoutKey& key) const override;
    float Measure(Direction direction) override;
    void Paint(Brush& brush) override;

    ENGINE_CLASS(Text, Graphic, text, font, size, minScale, align, valign, wrap, uppercase, tabular, shadow, tracking,
                 lineSpacing, SetText)

private:
    struct Cache;

    void Shape();
    void SetLines();
    float HeightOf(std::size_t lines) const;

    std::unique_ptr<Cache> m_cache;
};

}  // namespace Engine
