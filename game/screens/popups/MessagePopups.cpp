/*
 * Fills the message popups with their translated texts. Each OnTranslate runs the base class first
 * and then hands Show its own text keys and button label, so the popups differ only in those. The
 * purchase-failed popup also checks the type of its configuration.
 */
#include "game/screens/popups/MessagePopups.h"

#include "engine/canvas/Text.h"
#include "engine/runtime/Runtime.h"

namespace QOR::ZEPHON::UI::Windows {

// Looks up each key in the current language. Every label is optional, so a template may leave one
// out, and its key is then not looked up.
void MessagePopupWindowViewController::Show(const char* title, const char* message,
                                            const Engine::Ref<Engine::Text>& button, const char* label) {
    if (TitleLabel)
        TitleLabel->text = TranslationMgr->GetString(title);
    if (MessageLabel)
        MessageLabel->text = TranslationMgr->GetString(message);
    if (button)
        button->text = TranslationMgr->GetString(label);
}

void P400_ErrorWindowViewController::OnTranslate() {
    MessagePopupWindowViewController::OnTranslate();
    Show("STR_NETWORK_ERROR_HEADER", "STR_NETWORK_ERROR_BODY", OkButtonLabel, "STR_OK_BUTTON");
}

void P401_ErrorWindowViewController::OnTranslate() {
    MessagePopupWindowViewController::OnTranslate();
    Show("STR_NOT_ENOUGH_BLUEPRINT_HEADER", "STR_NOT_ENOUGH_BLUEPRINT_BODY", Go2GatchaButtonLabel,
         "STR_GOTO_GACHA_BUTTON");
}

void P402_ErrorWindowViewController::OnTranslate() {
    MessagePopupWindowViewController::OnTranslate();
    Show("STR_NOT_ENOUGH_UPGRADEPOINTS_HEADER", "STR_NOT_ENOUGH_UPGRADEPOINTS_BODY", Go2ZoneButtonLabel,
         "STR_GOTO_ZONE_BUTTON");
}

void P403_ErrorWindowViewController::OnTranslate() {
    MessagePopupWindowViewController::OnTranslate();
    Show("STR_NO_VIDEOS_HEADER", "STR_NO_VIDEOS_BODY", OkButtonLabel, "STR_OK_BUTTON");
}

void P404_PurchaseWindowViewController::OnTranslate() {
    MessagePopupWindowViewController::OnTranslate();
    Show("STR_PURCHASE_FAIL_HEADER", "STR_PURCHASE_FAIL_BODY", OkButtonLabel, "STR_CONTINUE_BUTTON");
}

void P404_PurchaseWindowViewController::DynamicConfigure() {
    MessagePopupWindowViewController::DynamicConfigure();
    // A popup opened without any configuration passes; only one of the wrong type is refused,
    // since whoever opened the popup could not read Item and Error from it.
    if (Configuration && !ConfigurationAs<P404_PurchaseWindowViewConfiguration>())
        throw std::invalid_argument("The purchase-failed popup takes a P404_PurchaseWindowViewConfiguration");
}

// Only asks the runtime to quit; saving or asking again is not done here.
void AppExitWindowViewController::CloseApp() {
    Engine::Runtime::Current().RequestQuit();
}

}  // namespace QOR::ZEPHON::UI::Windows
