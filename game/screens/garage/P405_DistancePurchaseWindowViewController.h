/*
 * Fills a popup's title, message and button label with localized strings whenever the window is
 * translated, and passes over a label that is not set.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "ui/windows/WindowViewController.h"

namespace QOR::ZEPHON::UI::Windows {

/// Tells how cars are won by driving. It closes by the back action.
class P405_DistancePurchaseWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    Engine::Ref<Engine::Text> TitleLabel, MessageLabel, OkButtonLabel;

    void OnTranslate() override {
        PopupWindowViewController::OnTranslate();
        // The deduced pairs hold the keys as const char*, so keys of different lengths still give
        // one common type for the list. The labels are copied references, and the text is written
        // through them.
        for (const auto& [label, key] : {std::pair{TitleLabel, "STR_DISTANCE_LOCKED_TITLE"},
                                         std::pair{MessageLabel, "STR_DISTANCE_LOCKED_DESCRIPTION"},
                                         std::pair{OkButtonLabel, "STR_DISTANCE_LOCKED_BUTTON"}})
            if (label)
                label->text = TranslationMgr->GetString(key);
    }

    ENGINE_CLASS(P405_DistancePurchaseWindowViewController, PopupWindowViewController, TitleLabel, MessageLabel,
                 OkButtonLabel)
};

}  // namespace QOR::ZEPHON::UI::Windows
