/*
 * Keeps a component's texts in step with the translation manager while it is enabled. Enabling
 * starts a task that waits for a manager, subscribes to its language event and translates if a
 * translation is due; disabling undoes this. The due flag carries a request made without a manager
 * over to the next join.
 */
#include "ui/localization/LocalizableComponent.h"

#include "core/util/Logger.h"
#include "engine/canvas/Text.h"
#include "ui/UIBackendAddon.h"

namespace RozuVeviviv {

void LocalizableComponent::HandleEnabled() {
    // A `Translate` called while disabled has left the flag set, so it counts even where
    // `AutoTranslateOnEnable` says no.
    m_translationIsDue = m_translationIsDue || AutoTranslateOnEnable();
    m_joining = StartTask(JoinTranslationManager());
}

Engine::Task LocalizableComponent::JoinTranslationManager() {
    while (!FindTranslationManager())
        co_await Engine::NextFrame{};
    TranslationMgr = FindTranslationManager();
    AddListener();
    if (m_translationIsDue)
        Translate();
}

void LocalizableComponent::HandleDisabled() {
    // Stopped first, or a task still waiting could subscribe a disabled component later.
    m_joining.Stop();
    RemoveListener();
    TranslationMgr = nullptr;
}

void LocalizableComponent::DoTranslate(TranslationManager& translationMgr) {
    // Comes before the reference changes, since `RemoveListener` acts on the current manager.
    RemoveListener();
    TranslationMgr = translationMgr;
    AddListener();
    Translate();
}

void LocalizableComponent::Translate() {
    m_translationIsDue = !TranslationMgr;
    if (TranslationMgr)
        DoTranslateImpl();
}

void LocalizableComponent::AddListener() {
    if (TranslationMgr)
        TranslationMgr->OnChangeTranlationEvent.AddUniqueListener(this, &LocalizableComponent::DoTranslate);
}

void LocalizableComponent::RemoveListener() {
    if (TranslationMgr)
        TranslationMgr->OnChangeTranlationEvent.RemoveListener(this, &LocalizableComponent::DoTranslate);
}

void LocalizableText::DoTranslateImpl() {
    if (!Text)
        Text = GetComponent<Engine::Text>();
    if (LocalizationKey.empty())
        return;
    // Looked for again at every change of language, so a label added later is still filled.
    if (!Text)
        return Logger::LogWarning("{0} has no label for {1}", GetSceneObject().Name(), LocalizationKey);
    Text->text = TranslationMgr->GetString(LocalizationKey);
}

}  // namespace RozuVeviviv
