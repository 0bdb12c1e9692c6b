/*
 * Loads one catalogue at a time and answers lookups from it, with the caller's default text where
 * there is no entry. Loading also switches the shared text culture and tells listeners, so that
 * visible texts can be looked up again.
 */
#include "ui/localization/TranslationManager.h"

#include "engine/platform/Device.h"
#include "engine/runtime/Service.h"
#include "ui/UIBackendAddon.h"

namespace RozuVeviviv {

TranslationManager::TranslationManager(std::shared_ptr<UIBackendAddonConfig> cfg) : m_cfg(std::move(cfg)) {
    LoadLocale(Engine::Service<Engine::Device>().Language);
}

void TranslationManager::LoadLocale(Engine::DeviceLanguage language) {
    for (const Engine::DeviceLanguage candidate : {language, m_cfg->DefaultLanguage}) {
        try {
            // A throwing `Load` skips the assignment, so the old catalogue stays.
            m_catalog = Catalog::Load(m_cfg->LocaleDomain, m_cfg->LocalesFolder, candidate);
            break;
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): most languages simply have no catalogue
        }
    }
    // Set before the event, so listeners that format numbers already get the new culture.
    Engine::Service<Engine::TextCulture>().culture = &CultureInfo();
    OnChangeTranlationEvent.Raise(*this);
}

std::string TranslationManager::GetStringDefault(std::string_view messageId, std::string_view defaultMessage) const {
    const auto forms = m_catalog.GetTranslations(messageId);
    return forms.empty() ? std::string{defaultMessage} : forms.front();
}

std::string TranslationManager::GetPluralStringDefault(std::string_view messageId, std::string_view defaultMessage,
                                                       std::string_view defaultPluralMessage, long n) const {
    const auto forms = m_catalog.GetTranslations(messageId);
    const std::size_t form = m_catalog.PluralForm(n);
    // With one stored form and form index 1 for n = 5, 1 < 1 fails and the plural default is
    // returned. A missing entry has no forms and ends the same way.
    return form < forms.size() ? forms[form] : std::string{n == 1 ? defaultMessage : defaultPluralMessage};
}

std::string TranslationManager::InContext(std::string_view context, std::string_view text) {
    // Byte 4 is gettext's separator between a context and its text.
    return std::string{context}.append("\x04").append(text);
}

}  // namespace RozuVeviviv
