#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "game/progression/balance/CarTweaks.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON {
class ZEPHONSlot;
class ZEPHONWallet;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {

using CarUnlockRequirement = Gameplay::Tweaks::Data::CarUnlock::CarUnlockRequirement;

/// One way to unlock a car: its price, the player's progress towards it, and the purchase when tapped. It hides
/// itself when the car has no price of its kind, or when the settings say it should not show in the present state.
class PurchaseCarButton : public RozuVeviviv::LocalizableComponent {
public:
    using PurchaseCarEvent = Engine::Event<bool>;

    PurchaseCarEvent OnPurchaseCarEvent;  ///< After every tap, with whether the car was bought.
    Engine::Ref<Engine::Text> PriceLabel;
    PriceType PriceId = PriceType::SOFT_CURRENCY;
    std::string Discount;                ///< For the analytics of the purchase.
    Engine::Ref<Engine::Slider> Slider;  ///< Optional.
    Engine::Color NoFullFilledColor, FullFilledColor;
    Engine::Ref<Engine::Image> SliderColor;
    bool ShowIfCanPurchase = true;
    bool ShowIfCanNotPurchase = true;

    void SetRequisite(CarType carId, std::shared_ptr<CarUnlockRequirement> unlockRequirement);
    /// What the player holds towards this kind of price: currency, blueprints, or metres driven.
    std::uint32_t GetOwnedQuantity() const;

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(PurchaseCarButton, LocalizableComponent, OnPurchaseCarEvent, PriceLabel, PriceId, Discount, Slider,
                 NoFullFilledColor, FullFilledColor, SliderColor, ShowIfCanPurchase, ShowIfCanNotPurchase)

protected:
    bool AutoTranslateOnEnable() const override { return false; }
    void DoTranslateImpl() override { UpdatePrice(); }

private:
    void UpdatePrice();
    void SetSlider(std::uint32_t owned, std::uint32_t price);
    void OnClick();
    void OnCurrencyChange(const std::string&) { UpdatePrice(); }
    void TakeUser();

    Engine::Ref<Engine::Button> m_button;
    std::shared_ptr<CarUnlockRequirement> m_unlockRequirement;
    CarType m_carId = CarType::INVALID;
    std::shared_ptr<ZEPHONSlot> m_theCurrentSlot;
    std::shared_ptr<ZEPHONWallet> m_theUserWallet;
};

}  // namespace QOR::ZEPHON::UI::Widgets
