#pragma once

#include "services/purchases/InAppPurchaseItem.h"
#include "services/purchases/StoreService.h"
#include "ui/windows/WindowViewController.h"

namespace Engine {
class Text;
}

namespace QOR::ZEPHON::UI::Windows {

/// A popup that says one thing, with one button whose target the popup's template sets.
class MessagePopupWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    Engine::Ref<Engine::Text> TitleLabel;
    Engine::Ref<Engine::Text> MessageLabel;

    ENGINE_CLASS(MessagePopupWindowViewController, PopupWindowViewController, TitleLabel, MessageLabel)

protected:
    void Show(const char* title, const char* message, const Engine::Ref<Engine::Text>& button, const char* label);
};

/// The internet cannot be reached.
class P400_ErrorWindowViewController : public MessagePopupWindowViewController {
public:
    Engine::Ref<Engine::Text> OkButtonLabel;

    void OnTranslate() override;

    ENGINE_CLASS(P400_ErrorWindowViewController, MessagePopupWindowViewController, OkButtonLabel)
};

/// Not enough blueprints for a car.
class P401_ErrorWindowViewController : public MessagePopupWindowViewController {
public:
    Engine::Ref<Engine::Text> Go2GatchaButtonLabel;

    void OnTranslate() override;

    ENGINE_CLASS(P401_ErrorWindowViewController, MessagePopupWindowViewController, Go2GatchaButtonLabel)
};

/// Not enough upgrade points.
class P402_ErrorWindowViewController : public MessagePopupWindowViewController {
public:
    Engine::Ref<Engine::Text> Go2ZoneButtonLabel;

    void OnTranslate() override;

    ENGINE_CLASS(P402_ErrorWindowViewController, MessagePopupWindowViewController, Go2ZoneButtonLabel)
};

/// No video to watch.
class P403_ErrorWindowViewController : public MessagePopupWindowViewController {
public:
    Engine::Ref<Engine::Text> OkButtonLabel;

    void OnTranslate() override;

    ENGINE_CLASS(P403_ErrorWindowViewController, MessagePopupWindowViewController, OkButtonLabel)
};

/// What failed, kept for whoever opened the popup; the popup says the same for every reason.
class P404_PurchaseWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    std::shared_ptr<RozuVeviviv::InAppPurchaseItem> Item;
    RozuVeviviv::PurchaseFailureReason Error{};

    ENGINE_CLASS(P404_PurchaseWindowViewConfiguration, WindowViewConfiguration, Item, Error)
};

/// A purchase failed.
class P404_PurchaseWindowViewController : public MessagePopupWindowViewController {
public:
    Engine::Ref<Engine::Text> OkButtonLabel;

    void OnTranslate() override;
    void DynamicConfigure() override;

    ENGINE_CLASS(P404_PurchaseWindowViewController, MessagePopupWindowViewController, OkButtonLabel)
};

/// Asks for a rating; its buttons do the rest. The garage opens it once, after the first car that the player adds to
/// the starting one. A desktop build has no store page to rate on, so its only button puts the question off; a build
/// for a phone store adds the way to its page there.
class P100_RateUsWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    ENGINE_CLASS(P100_RateUsWindowViewController, PopupWindowViewController)
};

/// Asks whether to leave the game.
class AppExitWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    void CloseApp();

    ENGINE_CLASS(AppExitWindowViewController, PopupWindowViewController, CloseApp)
};

}  // namespace QOR::ZEPHON::UI::Windows
