/*
 * Declares a localizable component that stands between the material loader and a scene: a handler
 * for progress and one for completion, two events of the loader's own types, and a notice with a
 * text label.
 */
#pragma once

#include "game/driving/graphics/SubstanceLoader.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON::Gameplay::MaterialTools {

/// Shows a notice while procedural materials are being prepared, and passes the loader's events on to its scene.
class SubstanceLoaderProxy : public RozuVeviviv::LocalizableComponent {
public:
    Engine::Ref<Engine::SceneObject> WarningParent;
    Engine::Ref<Engine::Text> WarningLabel;
    // These reuse the loader's event types, so a listener written for the loader's events fits
    // here with the same signature.
    SubstanceLoader::SubstanceProcessEvent OnSubstanceProcessEvent;
    SubstanceLoader::SubstanceReadyEvent OnSubstanceReadyEvent;

    void OnSubstanceProcessEventHandler(float progress);
    void OnSubstanceReadyEventHandler();

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(SubstanceLoaderProxy, RozuVeviviv::LocalizableComponent, WarningParent, WarningLabel,
                 OnSubstanceProcessEvent, OnSubstanceReadyEvent)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    // Const fits because showing or hiding touches the referenced scene objects, not the proxy's
    // own fields.
    void ShowNotice(bool shown) const;
};

}  // namespace QOR::ZEPHON::Gameplay::MaterialTools
