#pragma once

#include "engine/runtime/SceneObject.h"
#include "ui/localization/TranslationManager.h"

namespace Engine {
class Text;
}

namespace RozuVeviviv {

/// The base of every component that shows translated text. It follows the language while it is enabled.
/// Overrides of the two callbacks call the base first.
class LocalizableComponent : public Engine::Component {
public:
    void DoTranslate(TranslationManager& translationMgr);

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(LocalizableComponent, Engine::Component)

protected:
    virtual bool AutoTranslateOnEnable() const = 0;
    /// Writes the component's texts. `TranslationMgr` is there.
    virtual void DoTranslateImpl() = 0;

    /// Runs `DoTranslateImpl` now, or as soon as the component is enabled and has a translation manager.
    void Translate();

    Engine::Ref<TranslationManager> TranslationMgr;

private:
    Engine::Task JoinTranslationManager();
    void AddListener();
    void RemoveListener();

    bool m_translationIsDue = false;
    Engine::TaskHandle m_joining;
};

/// Shows the translation of one key.
class LocalizableText : public LocalizableComponent {
public:
    std::string LocalizationKey;     ///< Empty leaves the label alone.
    Engine::Ref<Engine::Text> Text;  ///< By default, the one on the same object.

    ENGINE_CLASS(LocalizableText, LocalizableComponent, LocalizationKey, Text)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;
};

}  // namespace RozuVeviviv
