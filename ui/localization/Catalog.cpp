/*
 * Reads a gettext MO file into a map from message id to translated forms, and picks the form that
 * a count takes. `Load` builds the path and hands the file's bytes to the constructor, which walks
 * the two string tables through `MoFile` and converts the text to UTF-8. `MoFile` returns views
 * into those bytes, so they have to stay alive while it is in use; the map holds copies of its
 * own.
 */
#include "ui/localization/Catalog.h"

#include "engine/content/Content.h"

#include <boost/locale/encoding.hpp>
#include <fmt/format.h>

namespace RozuVeviviv {
namespace {

/// The layout is that of the GNU gettext manual. Every offset is checked against the file's size.
class MoFile {
public:
    explicit MoFile(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {
        // The flag is still false here, so the first read is little-endian: the bytes DE 12 04 95
        // give `Magic`. On a mismatch the number is read again below as big-endian, and only a
        // second mismatch rejects the file.
        m_bigEndian = Number(0) != Magic;
        const std::uint32_t majorRevision = Number(4) >> 16;
        if (m_bytes.size() < HeaderSize || Number(0) != Magic || majorRevision > 1)
            throw std::runtime_error("not a message catalogue of a known revision");
    }

    std::uint32_t Count() const { return Number(8); }
    std::string_view Original(std::size_t index) const { return Text(Number(12), index); }
    std::string_view Translation(std::size_t index) const { return Text(Number(16), index); }

    std::string Charset() const {
        constexpr std::string_view key = "charset=";
        for (std::size_t i = 0; i < Count(); ++i) {
            const std::string_view header = Translation(i);
            // The header is the translation of the empty message id. From "text/plain;
            // charset=ISO-8859-2" followed by a line break this takes "ISO-8859-2".
            if (const auto at = header.find(key); Original(i).empty() && at != header.npos) {
                const std::string_view rest = header.substr(at + key.size());
                return std::string{rest.substr(0, rest.find_first_of("; \r\n"))};
            }
        }
        return "UTF-8";
    }

private:
    static constexpr std::uint32_t Magic = 0x950412DE;
    static constexpr std::size_t HeaderSize = 20;

    std::span<const std::uint8_t> At(std::size_t offset, std::size_t size) const {
        if (offset + size > m_bytes.size())
            throw std::runtime_error("the message catalogue is cut short");
        return m_bytes.subspan(offset, size);
    }

    std::uint32_t Number(std::size_t offset) const {
        std::uint32_t number = 0;
        // Little-endian bytes are shifted by 0, 8, 16 and 24 bits, big-endian ones by 24, 16, 8
        // and 0. The byte is widened to 32 unsigned bits first, so the shift by 24 cannot overflow
        // a signed int.
        for (int i = 0; const std::uint32_t byte : At(offset, 4))
            number |= byte << 8 * (m_bigEndian ? 3 - i++ : i++);
        return number;
    }

    std::string_view Text(std::size_t table, std::size_t index) const {
        // A table entry takes 8 bytes, the length and then the offset of the text. In a table at
        // 28, entry 2 has its length at 44 and its offset at 48.
        return Engine::AsText(At(Number(table + 8 * index + 4), Number(table + 8 * index)));
    }

    std::span<const std::uint8_t> m_bytes;
    bool m_bigEndian = false;
};

}  // namespace

Catalog::Catalog(std::span<const std::uint8_t> moFile, const Engine::Culture& culture) : m_culture(&culture) {
    const MoFile file{moFile};
    const auto decode = [charset = file.Charset()](std::string_view text) {
        // `stop` makes the conversion throw on bytes that are invalid in the charset, so such a
        // file yields no catalog.
        return charset == "UTF-8"
                   ? std::string{text}
                   : boost::locale::conv::to_utf<char>(std::string{text}, charset, boost::locale::conv::stop);
    };

    // Plural forms are joined by zero bytes, and the first of the originals is the message's id.
    for (std::size_t i = 0; i < file.Count(); ++i) {
        const std::string_view original = file.Original(i);
        if (original.empty())
            continue;
        // An original of "file", a zero byte and "files" is stored under "file". Without a zero
        // byte, `find` gives `npos` and the whole text is the id.
        std::vector<std::string>& forms = m_translations[decode(original.substr(0, original.find('\0')))];
        for (const auto form : file.Translation(i) | std::views::split('\0'))
            forms.push_back(decode({form.begin(), form.end()}));
    }
}

Catalog Catalog::Load(std::string_view domain, std::string folder, Engine::DeviceLanguage language) {
    const Engine::Culture* culture = Engine::Culture::Find(language);
    if (!culture)
        throw std::invalid_argument("the language has no culture");
    std::ranges::replace(folder, '\\', '/');
    const std::string path = fmt::format("{}/{}/LC_MESSAGES/{}.mo", folder, culture->Name, domain);
    // The text is copied, but the culture is kept by pointer and has to outlive the catalog.
    return {Engine::LoadAsset<Engine::DataFile>(path)->Data(), *culture};
}

std::span<const std::string> Catalog::GetTranslations(std::string_view messageId) const {
    const auto found = m_translations.find(messageId);
    // The span points into the map, so it is valid only as long as the catalog keeps these
    // entries.
    return found == m_translations.end() ? std::span<const std::string>{} : found->second;
}

std::size_t Catalog::PluralForm(long n) const {
    const long last = n % 10, lastTwo = n % 100;
    // These three serve the Slavic and Baltic rules. In Russian 21 takes form 0, 22 form 1, and
    // 12, being a teen, form 2.
    const bool endsInOne = last == 1 && lastTwo != 11;
    const bool isTeen = lastTwo >= 10 && lastTwo < 20;
    const bool isFew = last >= 2 && last <= 4 && !isTeen;

    switch (m_culture->Language) {
        using enum Engine::DeviceLanguage;
    case Chinese:
    case Indonesian:
    case Japanese:
    case Korean:
    case Thai:
    case Vietnamese:
        return 0;
    case French:
    case Turkish:
        // The comparison converts to 0 or 1. Zero takes the first form here, but the second under
        // the default rule.
        return n > 1;
    case Icelandic:
        return !endsInOne;
    case Belarusian:
    case Russian:
    case Ukrainian:
        return endsInOne ? 0 : isFew ? 1 : 2;
    case Polish:
        // Only 1 itself takes the first form, so 21 gets form 2, unlike in Russian.
        return n == 1 ? 0 : isFew ? 1 : 2;
    case Czech:
    case Slovak:
        return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
    case Lithuanian:
        return endsInOne ? 0 : last >= 2 && !isTeen ? 1 : 2;
    case Latvian:
        return endsInOne ? 0 : n != 0 ? 1 : 2;
    case Romanian:
        // Form 1 covers 0, 2 to 19 and endings such as 101 to 119; 20 and 100 take form 2.
        return n == 1 ? 0 : n == 0 || (lastTwo > 0 && lastTwo < 20) ? 1 : 2;
    case Slovenian:
        return lastTwo == 1 ? 0 : lastTwo == 2 ? 1 : lastTwo == 3 || lastTwo == 4 ? 2 : 3;
    case Arabic:
        // The test for 11 has to precede the one for 3. So 3 to 10 give 3, 11 to 99 give 4, and
        // 100 to 102 give 5.
        return n >= 0 && n <= 2 ? static_cast<std::size_t>(n) : lastTwo >= 11 ? 4 : lastTwo >= 3 ? 3 : 5;
    default:
        return n != 1;
    }
}

}  // namespace RozuVeviviv
