/*
 * Delivers what the store sells by moving currency in the player's wallet. Amounts and prices of
 * currency packs are looked up in the balance data at each call, while the starter pack carries
 * its own. Each grant first checks that the wallet and the records it needs exist, then books the
 * currencies; where several bookings belong together, a failed one reverses those before it. Video
 * items work in two stages: the grant attaches listeners and requests an ad, and the wallet is
 * credited later from the reward event.
 */
#include "game/progression/store/ZEPHONStoreItems.h"

#include "core/app/GameApp.h"
#include "core/util/Waits.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "game/progression/save/ZEPHONUser.h"
#include "game/progression/save/ZEPHONWallet.h"
#include "services/ads/IronSourceAddons.h"
#include "services/purchases/RevenueInAppBackendAddon.h"
#include "ui/UIBackendAddon.h"

namespace QOR::ZEPHON::Gameplay::Revenue {

using namespace RozuVeviviv;

namespace {

std::string Grouped(std::uint32_t amount) {
    return Engine::ToString(amount, "N0");
}

template <class Pack>
std::shared_ptr<ZEPHONTweaksData::StoreCurrencyItem> RecordOf(Pack pack) {
    const auto tweaks = GetTweakData();
    return tweaks ? tweaks->GetStoreCurrencyItem4Pack(pack) : nullptr;
}

// A missing record and a record with amount 0 both give 0 here, so grants ask `HasRecord` as well
// instead of judging by the amount.
template <class Pack>
std::uint32_t AmountOf(Pack pack) {
    const auto record = RecordOf(pack);
    return record ? record->Amount : 0;
}

/// The wallet of a game that is being played, or null.
std::shared_ptr<UserWallet> Wallet() {
    return GameApp::IsInstanceValid() ? CurrentWallet() : nullptr;
}

}  // namespace

// Null has two causes: the add-on is absent, or its data is of another type. Callers treat both as
// having no balance data.
std::shared_ptr<ZEPHONTweaksData> GetTweakData() {
    const auto addon = FindAddon<TweaksBackendAddon>();
    return addon ? addon->DataAs<ZEPHONTweaksData>() : nullptr;
}

std::uint32_t PackAmount(PackHardCurrencyType pack) {
    return AmountOf(pack);
}

std::uint32_t PackAmount(PackSoftCurrencyType pack) {
    return AmountOf(pack);
}

bool HasPackRecord(PackHardCurrencyType pack) {
    return RecordOf(pack) != nullptr;
}

bool HasPackRecord(PackSoftCurrencyType pack) {
    return RecordOf(pack) != nullptr;
}

std::string StarterPackInAppPurchaseItem::QuantityDisplay() const {
    if (m_quantity2Display.empty()) {
        const auto ui = FindAddon<UIBackendAddon>();
        if (!ui || !ui->TranslationMgr)
            return "STR_BUNDLE_1";
        // Kept only once a translator was there to ask. The fallback above returns the bare key
        // without storing it, so a later call tries again.
        m_quantity2Display = ui->TranslationMgr->GetString("STR_BUNDLE_1");
    }
    return m_quantity2Display;
}

bool StarterPackInAppPurchaseItem::GivePurchaseImpl() {
    const auto wallet = Wallet();
    const std::string blueprint = ZEPHONWallet::GetBlueprintCurrencyName(Car4Blueprint());
    if (!wallet)
        return false;
    // All three currencies are checked before the first is credited, so a wallet that lacks one of
    // them is left untouched.
    for (const std::string& currency :
         {std::string(UserWallet::HARD_CURRENCY_TOKEN), std::string(UserWallet::SOFT_CURRENCY_TOKEN), blueprint})
        if (!wallet->HasCurrencyType(currency))
            return false;
    if (!wallet->EarnOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, HardCurrencyAmount()))
        return false;
    if (!wallet->EarnOfCurrency(UserWallet::SOFT_CURRENCY_TOKEN, SoftCurrencyAmount())) {
        // Takes back the 90 hard currency just credited. Without this, a repeated delivery would
        // credit it a second time.
        wallet->SpendOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, HardCurrencyAmount());
        return false;
    }
    if (!wallet->EarnOfCurrency(blueprint, BlueprintQuantity())) {
        // Both earlier credits are reversed, last one first: 25000 soft currency, then 90 hard
        // currency.
        wallet->SpendOfCurrency(UserWallet::SOFT_CURRENCY_TOKEN, SoftCurrencyAmount());
        wallet->SpendOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, HardCurrencyAmount());
        return false;
    }
    // Reached only when all three credits went through, so a failed delivery leaves the offer
    // standing. Without offer data the purchase still counts as delivered.
    if (const auto offers = RevenueInAppAddonUserData::Current())
        offers->ConsumeLimitedTimeOffer(*this);
    return true;
}

std::uint32_t TweakableCarPaintInAppPurchaseItem::SoftCurrencyCost() const {
    const auto tweaks = GetTweakData();
    const auto paint = tweaks ? tweaks->GetCarPaintCustomization(Color) : nullptr;
    return paint ? paint->SoftCurrenctPrice : 0;
}

bool TweakableCarPaintInAppPurchaseItem::GivePurchaseImpl() {
    const auto wallet = Wallet();
    const auto user = CurrentUser<ZEPHONUser>();
    const auto slot = user ? user->CurrentSlot() : nullptr;
    const auto car = slot ? slot->CurrentCarData() : nullptr;
    const auto tweaks = GetTweakData();
    // The paint record has to be checked here: without it `SoftCurrencyCost` answers 0, and the
    // colour would be handed out for nothing.
    if (!wallet || !car || !tweaks || !tweaks->GetCarPaintCustomization(Color) || !car->CanPurchaseColor(Color))
        return false;
    // The short-circuit sets the order: the colour is unlocked only after the wallet has accepted
    // the payment.
    return wallet->SpendOfCurrency(UserWallet::SOFT_CURRENCY_TOKEN, SoftCurrencyCost()) && car->PurchaseColor(Color);
}

std::string TweakableCurrencyInAppPurchaseItem::QuantityDisplay() const {
    return Grouped(Quantity());
}

bool TweakableCurrencyInAppPurchaseItem::GivePurchaseImpl() {
    const auto wallet = Wallet();
    // `HasRecord` keeps an unknown pack from passing as a successful credit of 0.
    return wallet && HasRecord() && wallet->EarnOfCurrency(GetCurrencyToken(), Quantity());
}

std::string TweakableCurrencyWithHardCurrencyInAppPurchaseItem::PriceDisplay() const {
    return Grouped(HardCurrencyCost());
}

std::string TweakableCurrencyWithHardCurrencyInAppPurchaseItem::QuantityDisplay() const {
    return Grouped(Quantity());
}

bool TweakableCurrencyWithHardCurrencyInAppPurchaseItem::GivePurchaseImpl() {
    const auto wallet = Wallet();
    // The currency to be credited is checked before the price is taken, so this failure needs no
    // refund.
    if (!wallet || !HasRecord() || !wallet->HasCurrencyType(GetCurrencyToken()))
        return false;
    if (!wallet->SpendOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, HardCurrencyCost()))
        return false;
    if (!wallet->EarnOfCurrency(GetCurrencyToken(), Quantity())) {
        // Returns the price already paid, since the pack could not be credited.
        wallet->EarnOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, HardCurrencyCost());
        return false;
    }
    // Sent after both bookings have succeeded, so refused and refunded conversions are not
    // reported.
    Analytics::Data::ConvertHard2SoftAnalyticsAction(ProductName, PriceDisplay()).Send();
    return true;
}

std::uint32_t TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem::Quantity() const {
    return PackAmount(PackId);
}

std::uint32_t TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem::HardCurrencyCost() const {
    // The hard currency price exists only on the soft currency record type, hence the cast. A
    // record of another type counts as missing and gives 0.
    const auto record = std::dynamic_pointer_cast<Tweaks::Data::Store::StoreSoftCurrencyItem>(RecordOf(PackId));
    return record ? record->HardCurrencyPrice : 0;
}

bool TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem::HasRecord() const {
    // Uses the same cast as `HardCurrencyCost`, so a pack whose price cannot be read is refused
    // rather than sold for 0.
    return std::dynamic_pointer_cast<Tweaks::Data::Store::StoreSoftCurrencyItem>(RecordOf(PackId)) != nullptr;
}

std::string TweakableVideo2CurrencyInAppPurchaseItem::QuantityDisplay() const {
    return Grouped(Quantity());
}

RevenueInAppBackendAddonConfig* TweakableVideo2CurrencyInAppPurchaseItem::GetRevenueInAppBackendAddonConfig() {
    const auto addon = FindAddon<RevenueInAppBackendAddon>();
    // Points into the add-on's own configuration; the caller does not own it.
    return addon ? &addon->Config() : nullptr;
}

bool TweakableVideo2CurrencyInAppPurchaseItem::GivePurchaseImpl() {
    if (!GameApp::IsInstanceValid() || !HasRecord())
        return false;
    // A chest's video that was closed early still listens, and would be skipped or doubled by this one's reward.
    RewardUnlocker::DropPendingVideo();
    // Listeners are attached before the ad is requested, so an event raised during the request is
    // not missed.
    const auto ads = RegisterEvents();
    if (ads && ads->RequestShowIncentivizedAd(VideoToken))
        return true;
    // No video was started, so the listeners go at once and cannot react to an ad requested by
    // someone else.
    UnregisterEvents(false);
    return false;
}

Engine::Ref<IronSourceRevenueAdsAddon> TweakableVideo2CurrencyInAppPurchaseItem::RegisterEvents() {
    // Starting from a clean state keeps a repeated purchase from adding the same handlers twice,
    // which would credit one video two times.
    UnregisterEvents(false);
    const auto ads = IronSourceRevenueAdsAddon::Find();
    if (!ads)
        return nullptr;
    // A set `m_cfg` also marks the item as listening; `UnregisterEvents` does nothing while it is
    // null.
    m_cfg = &ads->Config();
    m_cfg->OnIncentivizedAdShouldGiveRewardEvent.AddListener(
        this, &TweakableVideo2CurrencyInAppPurchaseItem::OnIncentivizedAdShouldGiveRewardEventHandler);
    m_cfg->OnIncentivizedAdNothing2ShowEvent.AddListener(
        this, &TweakableVideo2CurrencyInAppPurchaseItem::OnIncentivizedAdNothing2ShowEventHandler);
    m_cfg->OnIncentivizedAdAudioMuteRequestEvent.AddListener(
        this, &TweakableVideo2CurrencyInAppPurchaseItem::OnIncentivizedAdAudioMuteRequestEventHandler);
    return ads;
}

void TweakableVideo2CurrencyInAppPurchaseItem::UnregisterEvents(bool deferred) {
    if (!m_cfg)
        return;
    if (deferred) {
        if (const auto app = GameApp::ValidInstance()) {
            // A further unmute event restarts the wait, so at most one delayed removal is pending.
            m_deferredUnregister.Stop();
            m_deferredUnregister = app->StartTask(UnregisterEventsCallback());
        }
        return;
    }
    // A removal still waiting would otherwise drop the listeners of the next video.
    m_deferredUnregister.Stop();
    m_cfg->OnIncentivizedAdShouldGiveRewardEvent.RemoveListeners(this);
    m_cfg->OnIncentivizedAdNothing2ShowEvent.RemoveListeners(this);
    m_cfg->OnIncentivizedAdAudioMuteRequestEvent.RemoveListeners(this);
    // Cleared last, because the removals above go through it. Later calls then return early.
    m_cfg = nullptr;
}

Engine::Task TweakableVideo2CurrencyInAppPurchaseItem::UnregisterEventsCallback() {
    co_await Wait4SecondsRealtime{static_cast<float>(LATE_REWARD_SECONDS)};
    // The handle refers to this very task. It is emptied first because `UnregisterEvents(false)`
    // stops whatever the handle holds, and the task must not stop itself before the listeners are
    // removed.
    m_deferredUnregister = {};
    UnregisterEvents(false);
}

void TweakableVideo2CurrencyInAppPurchaseItem::OnIncentivizedAdShouldGiveRewardEventHandler(bool giveReward,
                                                                                            const std::string&) {
    // Comes before the payout, so that a second reward event for the same video finds no listener.
    // It also ends the listening when no reward is due.
    UnregisterEvents(false);
    const auto wallet = Wallet();
    if (!giveReward || !wallet || !wallet->EarnOfCurrency(GetCurrencyToken(), Quantity()))
        return;
    // The credit arrives outside the purchase call that started the video, so this handler
    // requests the save and announces the success itself, and only after the wallet has accepted
    // the amount.
    RequestSaveGame();
    if (auto* purchases = GetRevenueInAppBackendAddonConfig())
        purchases->OnInAppPurchaseSuccessEvent.Raise(SharedFrom<InAppPurchaseItem>(this));
}

void TweakableVideo2CurrencyInAppPurchaseItem::OnIncentivizedAdNothing2ShowEventHandler(const std::string&) {
    UnregisterEvents(false);
}

void TweakableVideo2CurrencyInAppPurchaseItem::OnIncentivizedAdAudioMuteRequestEventHandler(bool shouldMute,
                                                                                            const std::string&) {
    // Unmuting means the ad has given the sound back, yet the reward event may still follow. With
    // sound back at 10 s, a reward at 11.5 s is still credited; at 12 s the listeners are removed.
    // A request to mute changes nothing.
    if (!shouldMute)
        UnregisterEvents(true);
}

}  // namespace QOR::ZEPHON::Gameplay::Revenue
