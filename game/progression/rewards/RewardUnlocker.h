#pragma once

#include "engine/platform/DateTime.h"
#include "game/progression/rewards/RewardItem.h"

#include <functional>

namespace RozuVeviviv {

class TweaksData;

/// One reward on its way to being claimed: the reward, the moment at which it unlocks, whether a video doubled it
/// and whether it was claimed. The reward save keeps unlockers in its unlock slots; the reward manager ticks them.
///
/// Two remaining times are kept. The displayed one follows every tick; the real one, which sets the price of paying
/// the rest off, follows only ticks on a confirmed server time. Both are unknown (the largest span) from construction
/// or loading until the first tick. A payment unlocks at once; a video skip is judged on the clock of the ticks. Once
/// an unlocker has unlocked, by time, payment or skip, it stays unlocked whatever a later clock says.
class RewardUnlocker : public DataContainer {
public:
    std::shared_ptr<RewardItem> Reward;

    RewardUnlocker();
    ~RewardUnlocker() override;

    Engine::TimeSpan RealPendingTime() const { return m_pendindTime; }
    Engine::TimeSpan Time2Display() const { return m_DisplayTime; }
    bool ShouldGiveDoubleQuantity() const { return m_shouldGiveDoubleQuantity; }
    bool IsAlreadyClaim() const { return m_isAlreadyClaim; }
    /// The inventory slot that the reward came from, which stays reserved while the unlocker lives.
    int SourceInventorySlot() const { return m_sourceInventorySlot; }
    Engine::DateTime WillUnlockAtTime() const { return m_willUnlockAtTime; }

    virtual bool CanBeClaim() const;
    virtual bool CanUseSoftCurrency() const;
    virtual bool CanUseHardCurrency() const;
    bool CanUseVideos() const;
    /// The current price of unlocking at once; the largest value when the reward cannot be paid for so.
    virtual std::uint32_t RequiredSoftCurrency2Unlock() const;
    virtual std::uint32_t RequiredHardCurrency2Unlock() const;

    void SetRewardAndStartUnlock(std::shared_ptr<RewardItem> reward, Engine::DateTime startTime,
                                 int sourceInventorySlot);
    /// True when the claimable state changed. `currentTime` is the server-time estimate, confirmed by a server when
    /// `isValid4Claim`, or the device's time after a payment.
    bool Tick(bool isValid4Claim, Engine::DateTime currentTime);

    bool PayWithSoftCurrency();
    bool PayWithHardCurrency();
    /// Asks every ad add-on for a rewarded video that doubles the claim (`toBeClaim`) or skips time. Only the latest
    /// request of any unlocker is answered: a new one, or the end of its unlocker, drops the one before. False when no
    /// add-on took the request; `successCallback` runs once the video has earned its reward.
    bool WatchVideo(bool toBeClaim, const std::string& videoToken, std::function<void()> successCallback);
    /// Forgets the video that an unlocker is waiting for, if any. Whoever asks for another rewarded video calls it
    /// first: the ad add-on tells every listener of any video's reward, and an ad closed early tells nothing.
    static void DropPendingVideo();
    /// Gives the reward, doubled if a video said so.
    bool Claim();

    /// The remaining time in whole seconds, truncated and held within 32 bits.
    static std::int32_t WholeSeconds(Engine::TimeSpan span);

    static void DeclareData(DataClass<RewardUnlocker>& saved);

protected:
    void DefaultPostInitWithPropertiesCustom() override;

    TweaksData* Tweaks() const;

private:
    friend class RewardVideoRequest;

    bool PayWith(const char* currency, bool canUse, std::uint32_t price);
    void ApplyVideo(bool toBeClaim);

    Engine::DateTime m_willUnlockAtTime;
    bool m_shouldGiveDoubleQuantity = false;
    bool m_isAlreadyClaim = false;
    int m_sourceInventorySlot = 1;

    Engine::TimeSpan m_pendindTime = Engine::TimeSpan::MaxValue();
    Engine::TimeSpan m_DisplayTime = Engine::TimeSpan::MaxValue();
    mutable std::shared_ptr<TweaksData> m_tweaksData;
};

/// A gacha offer: the same record read the other way, as a box that can be bought while it lasts, at fixed prices.
class GachaUnlocker : public RewardUnlocker {
public:
    int UserIdData = 0;  ///< The gacha definition that the offer was made from.

    bool CanBeClaim() const override;
    bool CanUseSoftCurrency() const override;
    bool CanUseHardCurrency() const override;
    std::uint32_t RequiredSoftCurrency2Unlock() const override;
    std::uint32_t RequiredHardCurrency2Unlock() const override;

    static void DeclareData(DataClass<GachaUnlocker>& saved);
};

}  // namespace RozuVeviviv
