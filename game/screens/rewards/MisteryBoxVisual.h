#pragma once

#include "core/util/Singleton.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/progression/rewards/RewardItem.h"

/// Reward boxes shown in the interface as animated 3D chests. Each chest widget borrows a camera that draws into a
/// texture, puts its own small 3D set-up in front of it and shows the texture.
namespace QOR::ZEPHON::UI::Widgets {

class MisteryBoxVisual;

/// One chest model of a widget's set-up, and the box look that it stands for.
struct BoxAnimationData {
    Engine::Ref<Engine::Animator> boxAnimator;
    int rewardChestType = -1;  ///< ORANGE_BOX 0, BLUE_BOX 1, GREEN_BOX 2, PURPLE_BOX 3, COPPER_BOX 4.

    ENGINE_RECORD(BoxAnimationData, boxAnimator, rewardChestType)
};

/// A camera drawing into its own texture, and the place in front of it where a set-up goes.
struct RenderToTextureObjectData {
    Engine::Ref<Engine::Transform> objetToRenderPosition;
    Engine::Ref<Engine::Camera> cameraReference;  ///< Its object is on only while the entry is borrowed.

    bool operator==(const RenderToTextureObjectData&) const = default;

    ENGINE_RECORD(RenderToTextureObjectData, objetToRenderPosition, cameraReference)
};

/// The cameras that chest widgets borrow. One for the whole run.
class QORRenderToTexturePool : public RozuVeviviv::PersistentSingleton<QORRenderToTexturePool> {
public:
    std::vector<RenderToTextureObjectData> renderToTextureObjectPool;  ///< Free entries.
    std::vector<RenderToTextureObjectData> renderToTextureObjectInUse;

    /// The last free entry; nothing when none is free.
    std::optional<RenderToTextureObjectData> GetRenderToTextureObject();
    void FreeRenderToTextureObject(const RenderToTextureObjectData& entry);

    void HandleCreated() override;

    ENGINE_CLASS(QORRenderToTexturePool, Engine::Component, renderToTextureObjectPool, renderToTextureObjectInUse)
};

/// The chest widget. Its set-up lives at the scene's root, outside the interface, while the widget lives.
class MisteryBoxVisual : public Engine::Component {
public:
    using FinishAnimationEvent = Engine::Event<>;

    Engine::Ref<Engine::SceneObject> renderToTextureObjects;
    Engine::Ref<Engine::RawImage> rawImage;
    std::vector<BoxAnimationData> visualChests;
    FinishAnimationEvent OnFullOpenAnimationEvent;
    Engine::Ref<Engine::Animator> BoxAnimator;

    void SetRewardVisualRepresentation(const RozuVeviviv::RewardItem& rewardItem);
    /// Whether the look last asked for has a model: a box without one can only be skipped.
    bool HasChestModel() const { return m_hasModel; }
    void StartIdleAnimation();
    void StartFullOpenAnimation();
    void OnOpenAnimationFinish() { OnFullOpenAnimationEvent.Raise(); }
    void FinishFullOpenAnimation() { OnFullOpenAnimationEvent.Raise(); }
    bool HasRenderTexture() const { return renderTextureResource.has_value(); }

    void HandleCreated() override;
    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleDestroyed() override;

    ENGINE_CLASS(MisteryBoxVisual, Engine::Component, renderToTextureObjects, rawImage, visualChests,
                 OnFullOpenAnimationEvent, StartIdleAnimation, StartFullOpenAnimation, OnOpenAnimationFinish,
                 FinishFullOpenAnimation)

private:
    void ResetSetUpPose();

    std::optional<RenderToTextureObjectData> renderTextureResource;  ///< The borrowed pool entry.
    bool m_hasModel = false;
};

/// Drives one chest model: it rests from a random point of its idle loop, and opens on "OpenNew".
class MisteryBoxAnimationHandler : public Engine::Component {
public:
    static constexpr char RESTING_STATE[] = "RestingBox";
    static constexpr char OPEN_PARAMETER[] = "OpenNew";

    Engine::Ref<Engine::Animator> rewardChestAnimator;
    Engine::Ref<MisteryBoxVisual> misteryBoxVisual;
    Engine::Ref<Engine::SceneObject> fx;

    void OnOpenAnimationFinish();
    void FxChestPlay();
    void ResetAnimationParameters();

    void HandleEnabled() override;
    void HandleDisabled() override { ResetAnimationParameters(); }

    ENGINE_CLASS(MisteryBoxAnimationHandler, Engine::Component, rewardChestAnimator, misteryBoxVisual, fx,
                 OnOpenAnimationFinish, FxChestPlay, ResetAnimationParameters)
};

/// Passes a chest animation's timeline events on to its handler.
class MisteryBoxAnimationEventHandler : public Engine::Component {
public:
    Engine::Ref<MisteryBoxAnimationHandler> misteryBoxAnimationHandler;

    void OnOpenAnimationFinish() {
        if (misteryBoxAnimationHandler)
            misteryBoxAnimationHandler->OnOpenAnimationFinish();
    }
    void FxChestPlay() {
        if (misteryBoxAnimationHandler)
            misteryBoxAnimationHandler->FxChestPlay();
    }

    ENGINE_CLASS(MisteryBoxAnimationEventHandler, Engine::Component, misteryBoxAnimationHandler, OnOpenAnimationFinish,
                 FxChestPlay)
};

/// Keeps a particle effect moving while the game's time stands still.
class QORParticleSystemUnscaledTime : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> ps;

    void HandleCreated() override;
    void HandleUpdate() override;

    ENGINE_CLASS(QORParticleSystemUnscaledTime, Engine::Component, ps)
};

}  // namespace QOR::ZEPHON::UI::Widgets
