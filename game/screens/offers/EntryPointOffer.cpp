/*
 * Runs the menu tile of a time-limited offer through its life: enabling it works out the time left
 * and starts the countdown, and the product's expiry event ends it. A tile with no time left
 * either hides until the game has started or expires at once. The starter pack's tile supplies the
 * time from the user's purchase record, and so has to find that record before the base class
 * computes anything.
 */
#include "game/screens/offers/EntryPointOffer.h"

#include "core/app/GameApp.h"
#include "core/time/TimeUtils.h"
#include "engine/platform/DateTime.h"
#include "game/screens/offers/P002_BundleWindowViewController.h"
#include "game/screens/widgets/Icons.h"
#include "services/purchases/InAppPurchaseItem.h"
#include "services/purchases/RevenueInAppAddonUserData.h"
#include "services/purchases/RevenueInAppBackendAddon.h"
#include "ui/input/GUIInput.h"

namespace QOR::ZEPHON::UI::Components {

using namespace RozuVeviviv;

void EntryPointOffer::HandleEnabled() {
    LocalizableComponent::HandleEnabled();
    m_time2Display = ComputePendingTime();
    if (!CanBeClaim())
        return;
    if (const auto purchases = FindAddon<RevenueInAppBackendAddon>()) {
        m_AddonCfg = &purchases->Config();
        m_AddonCfg->OnTimeLimitedProductExpiredEvent.AddUniqueListener(
            this, &EntryPointOffer::OnTimeLimitedProductExpiredEventHandler);
    }
    // Stopped first, so that enabling the tile again cannot leave two countdowns writing the same
    // label.
    m_countdown.Stop();
    m_countdown = StartTask(UpdateTimer());
}

void EntryPointOffer::HandleDisabled() {
    m_countdown.Stop();
    if (m_AddonCfg)
        m_AddonCfg->OnTimeLimitedProductExpiredEvent.RemoveListeners(this);
    m_AddonCfg = nullptr;
    LocalizableComponent::HandleDisabled();
}

void EntryPointOffer::HandleStarted() {
    // Relies on the time HandleEnabled has worked out.
    if (CanBeClaim())
        return;
    const auto app = GameApp::ValidInstance();
    if (!app || !AwaitsItsOffer())
        return Expire();
    // A player who taps through the title at once is home while the new game is still being saved.
    app->ListenForGameStart(this, &EntryPointOffer::OnGameStarted);
    // Hidden rather than destroyed, so that OnGameStarted can bring it back. HandleDisabled leaves
    // the game-start listener in place for this; HandleDestroyed drops it.
    GetSceneObject().SetActive(false);
}

void EntryPointOffer::HandleDestroyed() {
    if (const auto app = GameApp::ValidInstance())
        app->StopListeningForGameStart(this);
}

void EntryPointOffer::OnGameStarted() {
    if (const auto app = GameApp::ValidInstance())
        app->StopListeningForGameStart(this);
    // Its menu may be out of sight by now, and the tile then comes with it.
    FindOffer();
    m_time2Display = ComputePendingTime();
    if (CanBeClaim())
        GetSceneObject().SetActive(true);
    else
        Expire();
}

void EntryPointOffer::Expire() {
    // Both the expiry event and a start without time can lead here; the flag lets the last chance
    // open and the tile be destroyed just once.
    if (std::exchange(m_expired, true))
        return;
    m_countdown.Stop();
    // Comes before Destroy, as the last chance uses a component of this tile.
    if (OfferLastChanceOnTimeExpired)
        LastChance();
    Engine::Destroy(GetSceneObject());
}

Engine::Task EntryPointOffer::UpdateTimer() {
    while (true) {
        // Tests the time of the previous pass. With 0.4 s left, the next pass gets about -0.6 s
        // and leaves the label alone, and the one after it writes the last-chance text through
        // Translate and ends. Removing the tile is left to the expiry event.
        if (!CanBeClaim()) {
            Translate();
            co_return;
        }
        m_time2Display = ComputePendingTime();
        if (m_time2Display > Engine::TimeSpan::Zero())
            Widgets::SetText(TimeLabel, TimeUtils::GetDisplayTime(m_time2Display, true));
        // Game time: the countdown stands still under a pause.
        co_await Engine::WaitSeconds(1.f);
    }
}

void EntryPointOffer::OnTimeLimitedProductExpiredEventHandler(
    const std::shared_ptr<TimeLimitedInAppPurchaseItem>& product) {
    if (!product || product != Product)
        return;
    m_countdown.Stop();
    Translate();
    Expire();
}

void EntryPointOffer::DoTranslateImpl() {
    Widgets::SetText(OfferLabel, TranslationMgr->GetString("STR_BEST_OFFER"));
    if (Product)
        Widgets::SetText(DiscountLabel, TranslationMgr->GetString("STR_DISCOUNT", Product->Discount()));
    if (m_time2Display <= Engine::TimeSpan::Zero())
        Widgets::SetText(TimeLabel, TranslationMgr->GetString("STR_LAST_CHANCE"));
}

void StarterPackEntryPointOffer::HandleEnabled() {
    // The record must be there before the base class computes the time, or the tile would count as
    // having no user.
    FindOffer();
    EntryPointOffer::HandleEnabled();
}

void StarterPackEntryPointOffer::FindOffer() {
    if (GameApp::IsInstanceValid())
        m_theData = CurrentAddonUserData<RevenueInAppAddonUserData>(RevenueInAppBackendAddon::ADDON_TOKEN);
}

Engine::TimeSpan StarterPackEntryPointOffer::ComputePendingTime() const {
    // The largest span counts as time left, so CanBeClaim holds and HandleStarted keeps the tile.
    if (!m_theData || !Product)
        return Engine::TimeSpan::MaxValue();
    return m_theData->GetLimitedTimeOffer(*Product) - Engine::DateTime::UtcNow();
}

bool StarterPackEntryPointOffer::AwaitsItsOffer() const {
    return m_theData && Product && !m_theData->HasLimitedTimeOffer(*Product);
}

void StarterPackEntryPointOffer::LastChance() {
    if (!m_theData || !Product || !m_theData->CanOfferLastChance(*Product))
        return;
    const auto navigation = GetComponent<InputWindowNavigation>();
    if (!navigation || !navigation->WindowConfiguration)
        return;
    const auto record =
        std::dynamic_pointer_cast<UI::Windows::P002_BundleWindowViewConfiguration>(navigation->WindowConfiguration);
    if (!record)
        throw std::invalid_argument("The starter pack's tile opens the bundle popup");
    // Set before Action, since the popup reads the flag from this configuration. The chance is not
    // used up here: the popup consumes it in OfferLastChance.
    record->IsLastChance = true;
    navigation->Action();
}

}  // namespace QOR::ZEPHON::UI::Components
