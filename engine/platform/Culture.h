#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

namespace Engine {

/// The languages a device can report. The numbers are stored in saves, so they never change.
enum class DeviceLanguage : std::int32_t {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Unknown,
};

/// A language's name and the way it writes numbers. Cultures are constants that live for the whole program.
struct Culture {
    DeviceLanguage Language;
    std::string_view Name;  ///< The two-letter ISO code; empty for the invariant culture.
    std::string_view EnglishName;
    std::string_view GroupSeparator;
    std::string_view DecimalSeparator;

    /// For text that is read by programs rather than by players.
    static const Culture& Invariant();
    /// The culture the game shows numbers in: that of the language its texts are in (`TextCulture`), else that of
    /// the device's language, else the invariant one.
    static const Culture& Current();
    /// Null for the four values that name no single culture (`SerboCroatian`, the Chinese scripts, `Unknown`).
    static const Culture* Find(DeviceLanguage language);
};

/// The culture of the language the game's texts are shown in, which the player may have chosen apart from the
/// device's; reached as `Service<TextCulture>()`. Null until a translation has been loaded. Numbers follow it, so a
/// Spanish screen writes 1.000 on an English device.
struct TextCulture {
    std::atomic<const Culture*> culture = nullptr;
};

/// The language of a locale name such as "es_MX.UTF-8". The "C" and "POSIX" locales are English.
DeviceLanguage LanguageOfLocale(std::string_view locale);

}  // namespace Engine
