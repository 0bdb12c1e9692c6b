/*
 * Declares the view of one reward slot, whose scene parts are assigned from outside and whose
 * flags and reward are filled in by SetRewardSlot. The owning panel sets the slot up once per
 * challenge and later changes only its colour through SetColorByState, reading IsClaimed to decide
 * which state to pass.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "ui/localization/LocalizableComponent.h"

namespace QOR::ZEPHON::UI::Components {

/// One reward tier of a challenge's panel: what it pays, the time it asks for, and whether it has been paid.
class ChallengeRewardSlotController : public RozuVeviviv::LocalizableComponent {
public:
    // Selects a colour only: AVAILABLE and UNAVAILABLE have their own, while IDLE and INVALID
    // share the idle one.
    enum class RewardState { INVALID = 0, IDLE = 1, AVAILABLE = 2, UNAVAILABLE = 3 };

    // Written by SetRewardSlot and read by the panel, which keeps claimed slots idle.
    bool IsClaimed = false;
    // The three colours tint the time icon, the time label and the free label alike.
    Engine::Color IdleRewardColor{1.f, 1.f, 1.f, 1.f};
    Engine::Color AvailableRewardColor{0.3f, 0.9f, 0.4f, 1.f};
    Engine::Color UnavailableRewardColor{0.9f, 0.3f, 0.3f, 1.f};
    Engine::Ref<Engine::SceneObject> HCObject;
    Engine::Ref<Engine::Text> HCQuantityLabel;
    Engine::Ref<Engine::SceneObject> SCObject;
    Engine::Ref<Engine::Text> SCQuantityLabel;
    // Shown together with OverlayLayer when the tier is claimed.
    Engine::Ref<Engine::SceneObject> ClaimedObject;
    Engine::Ref<Engine::SceneObject> OverlayLayer;
    bool IsGrindableReward = false;  ///< The participation tier, which pays every run.
    Engine::Ref<Engine::SceneObject> FreeRewardObject;
    Engine::Ref<Engine::Text> FreeRewardLabel;
    // Shown exactly when FreeRewardObject is hidden.
    Engine::Ref<Engine::SceneObject> RequiredTimeObject;
    Engine::Ref<Engine::Text> RequiredTimeLabel;
    Engine::Ref<Engine::Image> TimeIcon;

    /// A slot without a reward keeps what it showed.
    void SetRewardSlot(std::shared_ptr<Gameplay::Challenges::ZEPHON_ChallengeRewardItem> rewardItem, bool isClaimed,
                       RewardState rewardState, float requiredTime, int rewardTier);
    void SetColorByState(RewardState rewardState);
    void SetRequiredTime(float requiredTime);
    // Reads the stored reward, so SetRewardSlot must have stored it first; otherwise the amount is
    // zero and the container is hidden.
    void SetQuantityVisible(const Engine::Ref<Engine::SceneObject>& container, const Engine::Ref<Engine::Text>& label,
                            ItemType itemType);

    // IsClaimed and IsGrindableReward are not listed, as SetRewardSlot works them out at run time.
    ENGINE_CLASS(ChallengeRewardSlotController, LocalizableComponent, IdleRewardColor, AvailableRewardColor,
                 UnavailableRewardColor, HCObject, HCQuantityLabel, SCObject, SCQuantityLabel, ClaimedObject,
                 OverlayLayer, FreeRewardObject, FreeRewardLabel, RequiredTimeObject, RequiredTimeLabel, TimeIcon)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override;

private:
    std::shared_ptr<Gameplay::Challenges::ZEPHON_ChallengeRewardItem> m_rewardItem;
};

}  // namespace QOR::ZEPHON::UI::Components
