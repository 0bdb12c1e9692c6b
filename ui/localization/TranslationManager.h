#pragma once

#include "engine/platform/Format.h"
#include "engine/runtime/Event.h"
#include "ui/localization/Catalog.h"

namespace RozuVeviviv {

class UIBackendAddonConfig;

/// Looks texts up by key in the current language. A key without a translation is shown as it is.
/// Where arguments follow, they fill the text's "{0}", "{1}"… in the language's culture.
class TranslationManager : public Engine::Tracked {
public:
    using ChangeTranlationEvent = Engine::Event<TranslationManager&>;

    /// After every `LoadLocale`, even of the same language.
    ChangeTranlationEvent OnChangeTranlationEvent;

    /// Starts in the device's language.
    explicit TranslationManager(std::shared_ptr<UIBackendAddonConfig> cfg);

    /// Falls back on the default language and, should that fail too, on the catalogue in use. Numbers formatted in
    /// `Culture::Current()` follow the language loaded.
    void LoadLocale(Engine::DeviceLanguage language);
    const Engine::Culture& CultureInfo() const { return m_catalog.GetCulture(); }

    std::string GetStringDefault(std::string_view messageId, std::string_view defaultMessage) const;
    std::string GetPluralStringDefault(std::string_view messageId, std::string_view defaultMessage,
                                       std::string_view defaultPluralMessage, long n) const;

    template <class... Args>
    std::string GetString(std::string_view text, const Args&... args) const {
        return Fill(GetStringDefault(text, text), args...);
    }

    template <class... Args>
    std::string GetPluralString(std::string_view text, std::string_view pluralText, long n, const Args&... args) const {
        return Fill(GetPluralStringDefault(text, text, pluralText, n), args...);
    }

    template <class... Args>
    std::string GetParticularString(std::string_view context, std::string_view text, const Args&... args) const {
        return Fill(GetStringDefault(InContext(context, text), text), args...);
    }

    template <class... Args>
    std::string GetParticularPluralString(std::string_view context, std::string_view text, std::string_view pluralText,
                                          long n, const Args&... args) const {
        return Fill(GetPluralStringDefault(InContext(context, text), text, pluralText, n), args...);
    }

private:
    static std::string InContext(std::string_view context, std::string_view text);

    template <class... Args>
    std::string Fill(std::string text, const Args&... args) const {
        if constexpr (sizeof...(Args) == 0)
            return text;
        else
            return Engine::Format(CultureInfo(), text, args...);
    }

    std::shared_ptr<UIBackendAddonConfig> m_cfg;
    Catalog m_catalog;
};

}  // namespace RozuVeviviv
