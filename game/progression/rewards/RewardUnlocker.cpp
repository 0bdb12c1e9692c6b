#include "game/progression/rewards/RewardUnlocker.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/runtime/Service.h"
#include "game/progression/balance/TweaksBackendAddon.h"
#include "services/ads/RevenueAdsAddon.h"

#include <algorithm>
#include <limits>

namespace RozuVeviviv {

using Engine::DateTime;
using Engine::TimeSpan;
using enum RewardItem::UnlockType;

namespace {

constexpr std::uint32_t NoPrice = 4294967295u;

/// The moment that a paid or finished unlocker unlocks at. It lies before any clock, so that no later tick, whether on
/// a server time behind the device's or on the estimate of a game that started offline, can lock it again.
constexpr DateTime PaidOff = DateTime::MinValue();

/// The clock that the reward manager ticks the unlockers on: the server-time estimate, or the device's time in a game
/// without the time service. A skip is judged on it too, so that the next tick cannot take back what it showed.
DateTime TickClock() {
    if (const auto time = FindAddon<TimeManagerBackendAddon>())
        return time->LastReceivedServerTime();
    return DateTime::UtcNow();
}

}  // namespace

/// A rewarded video that an unlocker is waiting for. There is at most one: the next request of any unlocker, and the
/// end of its own, drops it, and dropping it stops listening to every ad add-on. An ad closed early reports nothing,
/// so without this its listeners would stay and a later video would pay out on the old box as well.
class RewardVideoRequest : public Engine::Tracked {
public:
    RewardVideoRequest(RewardUnlocker& unlocker, bool toBeClaim, std::function<void()> callback)
        : m_unlocker(&unlocker), m_toBeClaim(toBeClaim), m_callback(std::move(callback)) {}

    /// The one that is waiting, if any.
    static std::unique_ptr<RewardVideoRequest>& Pending() { return Engine::Service<Slot>().request; }
    static void DropFor(const RewardUnlocker& unlocker) {
        Slot* slot = Engine::FindService<Slot>();
        if (slot && slot->request && slot->request->m_unlocker == &unlocker)
            slot->request.reset();
    }
    static void DropAny() {
        if (Slot* slot = Engine::FindService<Slot>())
            slot->request.reset();
    }

    /// False when the add-on refuses.
    bool Ask(RevenueAdsAddon& addon, const std::string& videoToken) {
        RevenueAdsAddonConfig& events = addon.Config();
        events.OnIncentivizedAdShouldGiveRewardEvent.AddListener(this, &RewardVideoRequest::OnShouldGiveReward);
        events.OnIncentivizedAdNothing2ShowEvent.AddListener(
            this, [this, &events](const std::string&) { StopAsking(events); });
        if (addon.RequestShowIncentivizedAd(videoToken)) {
            m_asked.emplace_back(&events);
            return true;
        }
        events.OnIncentivizedAdShouldGiveRewardEvent.RemoveListeners(this);
        events.OnIncentivizedAdNothing2ShowEvent.RemoveListeners(this);
        return false;
    }

private:
    struct Slot {
        std::unique_ptr<RewardVideoRequest> request;
    };

    void OnShouldGiveReward(bool giveReward, const std::string&) {
        RewardUnlocker* unlocker = m_unlocker;
        const bool toBeClaim = m_toBeClaim;
        const std::function<void()> callback = std::move(m_callback);
        Drop();  // This object is gone from here on.
        if (!giveReward)
            return;
        unlocker->ApplyVideo(toBeClaim);
        if (callback)
            callback();
    }

    void StopAsking(RevenueAdsAddonConfig& events) {
        events.OnIncentivizedAdShouldGiveRewardEvent.RemoveListeners(this);
        events.OnIncentivizedAdNothing2ShowEvent.RemoveListeners(this);
        std::erase(m_asked, &events);
        if (m_asked.empty())
            Drop();
    }

    void Drop() {
        if (Pending().get() == this)
            Pending().reset();
    }

    /// The unlocker drops this request when it ends, so the pointer never dangles.
    RewardUnlocker* m_unlocker;
    bool m_toBeClaim;
    std::function<void()> m_callback;
    std::vector<RevenueAdsAddonConfig*> m_asked;
};

RewardUnlocker::RewardUnlocker() {
    if (const auto tweaks = FindAddon<TweaksBackendAddon>())
        m_tweaksData = tweaks->Data();
}

RewardUnlocker::~RewardUnlocker() {
    RewardVideoRequest::DropFor(*this);
}

void RewardUnlocker::DeclareData(DataClass<RewardUnlocker>& saved) {
    saved.Extends<DataContainer>("Reward Unlocker", 0, 1);
    saved.Child("Reward", &RewardUnlocker::Reward);
    saved.Value("Will Unlock at Time", &RewardUnlocker::m_willUnlockAtTime);
    saved.Value("Should Give Double Quantity", &RewardUnlocker::m_shouldGiveDoubleQuantity, false);
    saved.Value("Is Already Claim", &RewardUnlocker::m_isAlreadyClaim, false);
    saved.Value("From Inventory Slot", &RewardUnlocker::m_sourceInventorySlot, 1).AddedIn(1);
}

void RewardUnlocker::DefaultPostInitWithPropertiesCustom() {
    if (Reward)
        m_pendindTime = m_DisplayTime = TimeSpan::FromSeconds(Reward->RequiredTime2UnlockInSeconds);
}

TweaksData* RewardUnlocker::Tweaks() const {
    // The balance data may arrive after the unlocker was made.
    if (!m_tweaksData)
        if (const auto tweaks = FindAddon<TweaksBackendAddon>())
            m_tweaksData = tweaks->Data();
    return m_tweaksData.get();
}

std::int32_t RewardUnlocker::WholeSeconds(TimeSpan span) {
    const std::int64_t seconds = span.Ticks() / TimeSpan::TicksPerSecond;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

bool RewardUnlocker::CanBeClaim() const {
    if (m_isAlreadyClaim)
        return false;
    if (!Reward || !Reward->Has(TIME))
        return true;
    return m_pendindTime <= TimeSpan::Zero();
}

bool RewardUnlocker::CanUseSoftCurrency() const {
    return !CanBeClaim() && Reward && Reward->Has(SOFT_CURRENCY) && RequiredSoftCurrency2Unlock() != 0;
}

bool RewardUnlocker::CanUseHardCurrency() const {
    return !CanBeClaim() && Reward && Reward->Has(HARD_CURRENCY) && RequiredHardCurrency2Unlock() != 0;
}

bool RewardUnlocker::CanUseVideos() const {
    if (!Reward)
        return false;
    return (!CanBeClaim() && (Reward->Has(VIDEO) || Reward->Has(VIDEO_SKIP_TIME))) ||
           Reward->Has(VIDEO_DOUBLE_MULTIPLIER);
}

std::uint32_t RewardUnlocker::RequiredSoftCurrency2Unlock() const {
    if (!Reward || !Reward->Has(SOFT_CURRENCY))
        return NoPrice;
    TweaksData* tweaks = Tweaks();
    if (!tweaks)
        return Reward->RequiredSoftCurrency2Unlock;
    return tweaks->Time2SoftCurrencyConversion(Reward->RequiredSoftCurrency2Unlock,
                                               Reward->RequiredTime2UnlockInSeconds, WholeSeconds(m_pendindTime));
}

std::uint32_t RewardUnlocker::RequiredHardCurrency2Unlock() const {
    if (!Reward || !Reward->Has(HARD_CURRENCY))
        return NoPrice;
    TweaksData* tweaks = Tweaks();
    if (!tweaks)
        return Reward->RequiredHardCurrency2Unlock;
    return tweaks->Time2HardCurrencyConversion(Reward->RequiredHardCurrency2Unlock,
                                               Reward->RequiredTime2UnlockInSeconds, WholeSeconds(m_pendindTime));
}

void RewardUnlocker::SetRewardAndStartUnlock(std::shared_ptr<RewardItem> reward, DateTime startTime,
                                             int sourceInventorySlot) {
    Reward = std::move(reward);
    m_sourceInventorySlot = sourceInventorySlot;
    const TimeSpan length = TimeSpan::FromSeconds(Reward ? Reward->RequiredTime2UnlockInSeconds : 0);
    m_pendindTime = m_DisplayTime = length;
    m_willUnlockAtTime = startTime + length;
}

bool RewardUnlocker::Tick(bool isValid4Claim, DateTime currentTime) {
    const bool couldBeClaimed = CanBeClaim();
    if (currentTime < m_willUnlockAtTime) {
        // A clock moved back puts the moment further off than the whole wait: it is never more than that.
        const TimeSpan length = TimeSpan::FromSeconds(Reward ? Reward->RequiredTime2UnlockInSeconds : 0);
        m_DisplayTime = std::min(m_willUnlockAtTime - currentTime, length);
        if (!isValid4Claim)
            return false;
        m_pendindTime = m_DisplayTime;
    } else {
        // The moment has come, whatever the clock's source. An offer with a time limit ends here. It stays come: a
        // restart without network starts from an estimate that stands still at the last saved server time, which
        // may lie before it.
        m_pendindTime = m_DisplayTime = TimeSpan::Zero();
        if (m_willUnlockAtTime != PaidOff) {
            m_willUnlockAtTime = PaidOff;
            RequestSaveGame();
        }
    }
    return CanBeClaim() != couldBeClaimed;
}

bool RewardUnlocker::PayWithSoftCurrency() {
    return PayWith(UserWallet::SOFT_CURRENCY_TOKEN, CanUseSoftCurrency(), RequiredSoftCurrency2Unlock());
}

bool RewardUnlocker::PayWithHardCurrency() {
    return PayWith(UserWallet::HARD_CURRENCY_TOKEN, CanUseHardCurrency(), RequiredHardCurrency2Unlock());
}

bool RewardUnlocker::PayWith(const char* currency, bool canUse, std::uint32_t price) {
    const auto user = CurrentUser();
    if (!canUse || !user || !user->PayWithCurrency(currency, price))
        return false;
    m_willUnlockAtTime = PaidOff;
    Tick(true, DateTime::UtcNow());
    RequestSaveGame();
    return true;
}

bool RewardUnlocker::WatchVideo(bool toBeClaim, const std::string& videoToken, std::function<void()> successCallback) {
    std::unique_ptr<RewardVideoRequest>& pending = RewardVideoRequest::Pending();
    pending.reset();
    if (!CanUseVideos() || !GameApp::IsInstanceValid())
        return false;
    auto request = std::make_unique<RewardVideoRequest>(*this, toBeClaim, std::move(successCallback));
    bool anyAccepted = false;
    for (const Engine::Ref<IRevenueAdsAddon>& each : FindAddons<IRevenueAdsAddon>())
        if (const auto addon = each.As<RevenueAdsAddon>())
            anyAccepted |= request->Ask(*addon, videoToken);
    if (anyAccepted)
        pending = std::move(request);
    return anyAccepted;
}

void RewardUnlocker::DropPendingVideo() {
    RewardVideoRequest::DropAny();
}

void RewardUnlocker::ApplyVideo(bool toBeClaim) {
    if (toBeClaim) {
        if (Reward && Reward->Has(VIDEO_DOUBLE_MULTIPLIER))
            m_shouldGiveDoubleQuantity = true;
    } else if (Reward && Reward->Has(VIDEO_SKIP_TIME)) {
        TweaksData* tweaks = Tweaks();
        const TimeSpan skip =
            TimeSpan::FromSeconds(tweaks ? tweaks->GetVideoAdsSkipSeconds(WholeSeconds(m_pendindTime)) : 0);
        m_willUnlockAtTime -= skip;
        m_pendindTime -= skip;
        Tick(false, TickClock());
    }
    RequestSaveGame();
}

bool RewardUnlocker::Claim() {
    if (!CanBeClaim() || !Reward)
        return false;
    m_isAlreadyClaim = Reward->Claim(m_shouldGiveDoubleQuantity);
    return m_isAlreadyClaim;
}

void GachaUnlocker::DeclareData(DataClass<GachaUnlocker>& saved) {
    saved.Extends<RewardUnlocker>("Gacha Unlocker");
    saved.Value("UserIdData", &GachaUnlocker::UserIdData, 0);
}

bool GachaUnlocker::CanBeClaim() const {
    // A claimed offer has been bought: it must not be sold twice, whatever time it has left.
    if (IsAlreadyClaim())
        return false;
    if (!Reward || !Reward->Has(TIME))
        return true;
    return RealPendingTime() > TimeSpan::Zero();
}

bool GachaUnlocker::CanUseSoftCurrency() const {
    return CanBeClaim() && Reward && Reward->Has(SOFT_CURRENCY) && RequiredSoftCurrency2Unlock() != 0;
}

bool GachaUnlocker::CanUseHardCurrency() const {
    return CanBeClaim() && Reward && Reward->Has(HARD_CURRENCY) && RequiredHardCurrency2Unlock() != 0;
}

std::uint32_t GachaUnlocker::RequiredSoftCurrency2Unlock() const {
    return Reward && Reward->Has(SOFT_CURRENCY) ? Reward->RequiredSoftCurrency2Unlock : 0;
}

std::uint32_t GachaUnlocker::RequiredHardCurrency2Unlock() const {
    return Reward && Reward->Has(HARD_CURRENCY) ? Reward->RequiredHardCurrency2Unlock : NoPrice;
}

}  // namespace RozuVeviviv
