/*
 * Passes the loaders' shared events on through events of its own, and shows a notice from the
 * first progress until readiness. It listens only while enabled.
 */
#include "game/driving/graphics/SubstanceLoaderProxy.h"

#include "engine/canvas/Text.h"

namespace QOR::ZEPHON::Gameplay::MaterialTools {

void SubstanceLoaderProxy::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    // Hidden until progress is heard; if a preparation is already under way, its next material
    // brings the notice up.
    ShowNotice(false);
    SubstanceLoader::OnSubstanceProcessEvent().AddListener(this, &SubstanceLoaderProxy::OnSubstanceProcessEventHandler);
    SubstanceLoader::OnSubstanceReadyEvent().AddListener(this, &SubstanceLoaderProxy::OnSubstanceReadyEventHandler);
}

void SubstanceLoaderProxy::HandleDisabled() {
    // Undoes what enabling added, so that enabling again does not make each event arrive twice.
    SubstanceLoader::OnSubstanceProcessEvent().RemoveListeners(this);
    SubstanceLoader::OnSubstanceReadyEvent().RemoveListeners(this);
    LocalizableComponent::HandleDisabled();
}

void SubstanceLoaderProxy::DoTranslateImpl() {
    if (WarningLabel)
        WarningLabel->text = TranslationMgr->GetString("STR_SUBSTANCE_LOADING");
}

void SubstanceLoaderProxy::OnSubstanceProcessEventHandler(float progress) {
    ShowNotice(true);
    OnSubstanceProcessEvent.Raise(progress);
}

void SubstanceLoaderProxy::OnSubstanceReadyEventHandler() {
    ShowNotice(false);
    OnSubstanceReadyEvent.Raise();
}

void SubstanceLoaderProxy::ShowNotice(bool shown) const {
    if (WarningParent)
        WarningParent->SetActive(shown);
}

}  // namespace QOR::ZEPHON::Gameplay::MaterialTools
