#pragma once

#include "engine/platform/Culture.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace RozuVeviviv {

/// The translations of one language, read from a gettext MO file.
class Catalog {
public:
    /// Translates nothing.
    Catalog() = default;
    /// Throws when the bytes are not a sound MO file.
    Catalog(std::span<const std::uint8_t> moFile, const Engine::Culture& culture);

    /// Reads "FOLDER/CODE/LC_MESSAGES/DOMAIN.mo" from the game's content. Throws when that cannot be done.
    static Catalog Load(std::string_view domain, std::string folder, Engine::DeviceLanguage language);

    const Engine::Culture& GetCulture() const { return *m_culture; }

    /// The translated forms in UTF-8; none for an unknown message.
    std::span<const std::string> GetTranslations(std::string_view messageId) const;
    const auto& Translations() const { return m_translations; }

    /// Which of the forms a count takes. It goes by the language, not by what the file's header says.
    std::size_t PluralForm(long n) const;

private:
    const Engine::Culture* m_culture = &Engine::Culture::Invariant();
    std::map<std::string, std::vector<std::string>, std::less<>> m_translations;
};

}  // namespace RozuVeviviv
