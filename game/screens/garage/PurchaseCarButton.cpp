/*
 * Keeps one price button in step with a car's unlock requirement and with what the player holds.
 * SetRequisite stores the car and its requirement, then UpdatePrice decides whether the button
 * shows, what it reads and how full its bar is; currency changes and translation run the same
 * update. A tap tries the purchase and raises the result. The listeners are added on enabling and
 * removed on disabling.
 */
#include "game/screens/garage/PurchaseCarButton.h"

#include "engine/platform/Format.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/DistanceBanner.h"
#include "game/screens/widgets/Icons.h"

namespace QOR::ZEPHON::UI::Widgets {

using namespace RozuVeviviv;

namespace {

/// The metres of a car's distance price, or 0 when it has none.
std::uint32_t DistanceAmount(const CarUnlockRequirement& unlock) {
    const auto* price = unlock.Find(PriceType::DISTANCE);
    return price ? price->Amount : 0;
}

}  // namespace

void PurchaseCarButton::HandleCreated() {
    m_button = GetComponent<Engine::Button>();
    TakeUser();
}

void PurchaseCarButton::TakeUser() {
    m_theCurrentSlot = CurrentSlot();
    m_theUserWallet = CurrentGameWallet();
}

void PurchaseCarButton::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    // A second try for a wallet that was not there in HandleCreated. It has to come before the
    // subscription below, which is skipped without a wallet.
    if (!m_theUserWallet)
        TakeUser();
    if (m_button)
        m_button->onClick.AddUniqueListener(this, &PurchaseCarButton::OnClick);
    if (m_theUserWallet)
        m_theUserWallet->OnCurrencyChangeEvent.AddUniqueListener(this, &PurchaseCarButton::OnCurrencyChange);
}

void PurchaseCarButton::HandleDisabled() {
    if (m_button)
        m_button->onClick.RemoveListener(this, &PurchaseCarButton::OnClick);
    if (m_theUserWallet)
        m_theUserWallet->OnCurrencyChangeEvent.RemoveListener(this, &PurchaseCarButton::OnCurrencyChange);
    LocalizableComponent::HandleDisabled();
}

void PurchaseCarButton::SetRequisite(CarType carId, std::shared_ptr<CarUnlockRequirement> unlockRequirement) {
    m_carId = carId;
    m_unlockRequirement = std::move(unlockRequirement);
    UpdatePrice();
}

std::uint32_t PurchaseCarButton::GetOwnedQuantity() const {
    switch (PriceId) {
    case PriceType::SOFT_CURRENCY:
        return m_theUserWallet ? m_theUserWallet->GetQuantityOfCurrency(UserWallet::SOFT_CURRENCY_TOKEN) : 0;
    case PriceType::HARD_CURRENCY:
        return m_theUserWallet ? m_theUserWallet->GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN) : 0;
    case PriceType::BLUEPRINT:
        return m_theUserWallet ? m_theUserWallet->GetQuantityOfCurrency(ZEPHONWallet::GetBlueprintCurrencyName(m_carId))
                               : 0;
    case PriceType::DISTANCE:
        // The cast drops any fraction of a metre, so 5499.9 counts as 5499 and does not yet reach
        // a price of 5500.
        return m_theCurrentSlot ? static_cast<std::uint32_t>(m_theCurrentSlot->TotalDistance()) : 0;
    default:
        return 0;
    }
}

void PurchaseCarButton::UpdatePrice() {
    // Both are needed to weigh a price, so passing a null requirement to SetRequisite hides the
    // button.
    if (!m_unlockRequirement || !m_theUserWallet) {
        GetSceneObject().SetActive(false);
        return;
    }
    const bool can = m_unlockRequirement->CanPurchase(PriceId);
    // A distance price is weighed in metres: in whole kilometres a price under one would vanish, and one of 5.5 would
    // look reached at 5.4.
    const std::uint32_t price =
        PriceId == PriceType::DISTANCE ? DistanceAmount(*m_unlockRequirement) : m_unlockRequirement->GetPrice(PriceId);
    // A price of 0 stands for no price of this kind. With ShowIfCanPurchase off and
    // ShowIfCanNotPurchase on, the button shows only while CanPurchase says no; with both off it
    // stays hidden.
    if ((can && !ShowIfCanPurchase) || (!can && !ShowIfCanNotPurchase) || price == 0) {
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    if (m_button)
        m_button->interactable = true;
    const std::uint32_t owned = GetOwnedQuantity();
    switch (PriceId) {
    case PriceType::DISTANCE:
        // For a price of 5500 metres, 5400 driven still shows the pending text with the progress,
        // and exactly 5500 switches to the other label.
        if (owned < price) {
            const std::string pending = TranslationMgr ? TranslationMgr->GetString("STR_PENDING_DISTANCE") : "";
            SetText(PriceLabel, Engine::Format("{0} {1}", pending,
                                               DistanceBanner::FormatDistance(static_cast<float>(owned),
                                                                              static_cast<float>(price), true)));
        } else {
            SetText(PriceLabel, TranslationMgr ? TranslationMgr->GetString("STR_VIDEO") : "");
        }
        SetSlider(owned, price);
        break;
    case PriceType::BLUEPRINT:
        SetText(PriceLabel, std::to_string(owned) + '/' + std::to_string(price));
        SetSlider(owned, price);
        break;
    default:
        SetText(PriceLabel, CurrencyText(PriceId == PriceType::SOFT_CURRENCY ? Icon::Soft : Icon::Hard, price));
        break;
    }
}

// The bar is capped at the price while the colour compares the real amounts: 7 blueprints towards
// 5 fill the bar to 5 in the full colour, though the label reads 7/5. UpdatePrice has already
// turned away a price of 0, so the maximum is above zero.
void PurchaseCarButton::SetSlider(std::uint32_t owned, std::uint32_t price) {
    if (!Slider)
        return;
    Slider->maxValue = static_cast<float>(price);
    Slider->SetValue(static_cast<float>(std::min(owned, price)));
    if (SliderColor)
        SliderColor->color = owned < price ? NoFullFilledColor : FullFilledColor;
}

void PurchaseCarButton::OnClick() {
    // Purchase receives the price text as it stands on the label, so without a label no purchase
    // is tried. Listeners are told in either case, then with false.
    const bool bought =
        m_unlockRequirement && PriceLabel && m_unlockRequirement->Purchase(PriceId, PriceLabel->text, Discount);
    OnPurchaseCarEvent.Raise(bought);
}

}  // namespace QOR::ZEPHON::UI::Widgets
