/*
 * Keeps a constant table of number formats by language and looks it up either by device language
 * or by the ISO code at the front of a locale name. The current culture is worked out afresh on
 * each call: the text culture if one is set, then the device's language, then the invariant entry.
 * Results refer to constants, so callers may hold them without owning them.
 */
#include "engine/platform/Culture.h"

#include "engine/platform/Device.h"
#include "engine/runtime/Service.h"

#include <algorithm>

namespace Engine {
namespace {

using enum DeviceLanguage;

constexpr std::string_view NO_BREAK_SPACE = "\u00A0";
constexpr Culture INVARIANT{Unknown, "", "Invariant", ",", "."};
// Lookups by language and by code both search this table, so each language and each code must
// stand in one row only. A language without a row, such as SerboCroatian, makes Find return null.
constexpr Culture CULTURES[] = {
    {Afrikaans, "af", "Afrikaans", NO_BREAK_SPACE, ","},
    {Arabic, "ar", "Arabic", ",", "."},
    {Basque, "eu", "Basque", ".", ","},
    {Belarusian, "be", "Belarusian", NO_BREAK_SPACE, ","},
    {Bulgarian, "bg", "Bulgarian", NO_BREAK_SPACE, ","},
    {Catalan, "ca", "Catalan", ".", ","},
    {Chinese, "zh", "Chinese", ",", "."},
    {Czech, "cs", "Czech", NO_BREAK_SPACE, ","},
    {Danish, "da", "Danish", ".", ","},
    {Dutch, "nl", "Dutch", ".", ","},
    {English, "en", "English", ",", "."},
    {Estonian, "et", "Estonian", NO_BREAK_SPACE, ","},
    {Faroese, "fo", "Faroese", ".", ","},
    {Finnish, "fi", "Finnish", NO_BREAK_SPACE, ","},
    {French, "fr", "French", NO_BREAK_SPACE, ","},
    {German, "de", "German", ".", ","},
    {Greek, "el", "Greek", ".", ","},
    {Hebrew, "he", "Hebrew", ",", "."},
    {Hungarian, "hu", "Hungarian", NO_BREAK_SPACE, ","},
    {Icelandic, "is", "Icelandic", ".", ","},
    {Indonesian, "id", "Indonesian", ".", ","},
    {Italian, "it", "Italian", ".", ","},
    {Japanese, "ja", "Japanese", ",", "."},
    {Korean, "ko", "Korean", ",", "."},
    {Latvian, "lv", "Latvian", NO_BREAK_SPACE, ","},
    {Lithuanian, "lt", "Lithuanian", NO_BREAK_SPACE, ","},
    {Norwegian, "no", "Norwegian", NO_BREAK_SPACE, ","},
    {Polish, "pl", "Polish", NO_BREAK_SPACE, ","},
    {Portuguese, "pt", "Portuguese", ".", ","},
    {Romanian, "ro", "Romanian", ".", ","},
    {Russian, "ru", "Russian", NO_BREAK_SPACE, ","},
    {Slovak, "sk", "Slovak", NO_BREAK_SPACE, ","},
    {Slovenian, "sl", "Slovenian", ".", ","},
    {Spanish, "es", "Spanish", ".", ","},
    {Swedish, "sv", "Swedish", NO_BREAK_SPACE, ","},
    {Thai, "th", "Thai", ",", "."},
    {Turkish, "tr", "Turkish", ".", ","},
    {Ukrainian, "uk", "Ukrainian", NO_BREAK_SPACE, ","},
    {Vietnamese, "vi", "Vietnamese", ".", ","},
};

}  // namespace

const Culture& Culture::Invariant() {
    return INVARIANT;
}

// The atomic pointer is loaded once and that copy is both tested and used, so a change of language
// on another thread cannot slip a null in between.
const Culture& Culture::Current() {
    if (const auto* text = FindService<TextCulture>())
        if (const Culture* culture = text->culture.load())
            return *culture;
    const Culture* culture = Find(Service<Device>().Language);
    return culture ? *culture : INVARIANT;
}

const Culture* Culture::Find(DeviceLanguage language) {
    const auto* found = std::ranges::find(CULTURES, language, &Culture::Language);
    return found != std::end(CULTURES) ? found : nullptr;
}

DeviceLanguage LanguageOfLocale(std::string_view locale) {
    // Cuts at the first separator: "es_MX.UTF-8" gives "es" and "C.UTF-8" gives "C". Without a
    // separator the whole name is the code.
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code.empty() || code == "C" || code == "POSIX")
        return English;
    // The table knows Norwegian only as "no", so its two written forms are mapped here.
    if (code == "nb" || code == "nn")
        return Norwegian;
    // SerboCroatian has no row, so these codes must be answered before the search, which would
    // give Unknown.
    if (code == "sr" || code == "hr" || code == "bs")
        return SerboCroatian;
    const auto* found = std::ranges::find(CULTURES, code, &Culture::Name);
    return found != std::end(CULTURES) ? found->Language : Unknown;
}

}  // namespace Engine
