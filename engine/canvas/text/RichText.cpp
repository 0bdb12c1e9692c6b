/*
 * Splits rich text into runs in one pass from left to right. Parse cuts off either a tag or a
 * stretch of plain text; ApplyTag changes the current style or adds an icon, and Append gives the
 * text to a run with the style that holds at that point. A tag that ApplyTag refuses goes through
 * Append like other text.
 */
#include "engine/canvas/text/RichText.h"

#include <charconv>

namespace Engine {
namespace {

bool Consume(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

std::optional<Color> ParseColorTag(std::string_view tag) {
    return Consume(tag, "color=") ? Color::Parse(tag) : std::nullopt;
}

std::optional<TextRun::Icon> ParseSpriteTag(std::string_view tag) {
    if (!Consume(tag, "sprite=\""))
        return std::nullopt;
    // Without a closing quote the set takes the whole rest, and the next Consume fails on the
    // empty tag.
    const std::string_view set = tag.substr(0, tag.find('"'));
    tag.remove_prefix(set.size());
    if (!Consume(tag, "\" index="))
        return std::nullopt;
    TextRun::Icon icon{std::string(set)};
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), icon.index);
    // The number must reach the end of the tag, so "0x" is refused.
    if (error != std::errc() || end != tag.data() + tag.size())
        return std::nullopt;
    return icon;
}

class Parser {
public:
    std::vector<TextRun> Parse(std::string_view source) {
        while (!source.empty()) {
            // A second '<' before any '>' means that the first opens no tag. In "<b<u>c" the text
            // "<b" stays plain, and "<u>" is then read as a tag.
            const std::size_t end = source.front() == '<' ? source.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && source[end] == '>' && ApplyTag(source.substr(1, end - 1))) {
                source.remove_prefix(end + 1);
                continue;
            }
            // The search starts at 1 to step over a '<' that was just refused; from 0 it would
            // find that one again and never advance.
            const std::string_view plain = source.substr(0, source.find('<', 1));
            Append(plain);
            source.remove_prefix(plain.size());
        }
        return std::move(m_runs);
    }

private:
    bool ApplyTag(std::string_view tag) {
        // Underlines are counted and colors stacked, so both can nest. A closing tag with nothing
        // open is refused and stays in the text.
        if (tag == "u")
            ++m_underlines;
        else if (tag == "/u" && m_underlines > 0)
            --m_underlines;
        else if (const auto color = ParseColorTag(tag))
            m_colors.push_back(*color);
        else if (tag == "/color" && !m_colors.empty())
            m_colors.pop_back();
        else if (auto icon = ParseSpriteTag(tag))
            m_runs.push_back({.text = "<" + std::string(tag) + ">", .icon = std::move(icon)});
        else
            return false;
        // Text after a tag needs a run of its own, for the new style or to stay out of the icon's
        // run.
        m_runIsOpen = false;
        return true;
    }

    void Append(std::string_view text) {
        // A refused tag leaves the run open, so "1 < 2" ends up as one run although it is appended
        // in two parts.
        if (!std::exchange(m_runIsOpen, true)) {
            m_runs.push_back({.underline = m_underlines > 0});
            if (!m_colors.empty())
                m_runs.back().color = m_colors.back();
        }
        m_runs.back().text += text;
    }

    std::vector<TextRun> m_runs;
    std::vector<Color> m_colors;
    int m_underlines = 0;
    bool m_runIsOpen = false;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view source) {
    return Parser().Parse(source);
}

}  // namespace Engine
