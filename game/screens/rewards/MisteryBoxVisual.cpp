/*
 * Shows a chest model within the UI by letting a camera draw it into a texture that an image
 * displays. The cameras are shared: the pool lends an entry to a visual when it is enabled and
 * takes it back when it is disabled, and in between the visual's models hang from that entry's
 * anchor. The reward decides which model is active, and that model's animator plays the idle and
 * opening animations. The animation handler reports the end of the opening through the visual's
 * event, and a small particle component keeps effects moving while game time stands still.
 */
#include "game/screens/rewards/MisteryBoxVisual.h"

#include "engine/runtime/Time.h"

#include <algorithm>
#include <random>

namespace QOR::ZEPHON::UI::Widgets {

namespace {

void SetActive(const Engine::Ref<Engine::Camera>& camera, bool active) {
    if (camera)
        camera->GetSceneObject().SetActive(active);
}

}  // namespace

void QORRenderToTexturePool::HandleCreated() {
    // Every camera waits, switched off, until a widget borrows it.
    for (const auto& entry : renderToTextureObjectPool)
        SetActive(entry.cameraReference, false);
}

// Moves an entry from the free list to the one in use and switches its camera on. With none free
// the result is empty, and the caller has to do without a picture.
std::optional<RenderToTextureObjectData> QORRenderToTexturePool::GetRenderToTextureObject() {
    if (renderToTextureObjectPool.empty())
        return std::nullopt;
    // Copied, not referenced, because pop_back destroys the original.
    RenderToTextureObjectData entry = renderToTextureObjectPool.back();
    renderToTextureObjectPool.pop_back();
    renderToTextureObjectInUse.push_back(entry);
    SetActive(entry.cameraReference, true);
    return entry;
}

void QORRenderToTexturePool::FreeRenderToTextureObject(const RenderToTextureObjectData& entry) {
    SetActive(entry.cameraReference, false);
    // Matched by value, since the borrower holds a copy and not the pool's own entry.
    const auto used = std::ranges::find(renderToTextureObjectInUse, entry);
    if (used == renderToTextureObjectInUse.end())
        return;  // Not ours, or given back already: the free list must not hold an entry twice.
    renderToTextureObjectInUse.erase(used);
    renderToTextureObjectPool.push_back(entry);
}

// Takes the models out of the widget's hierarchy. From here on this class alone has to place,
// switch and destroy them.
void MisteryBoxVisual::HandleCreated() {
    if (renderToTextureObjects)
        renderToTextureObjects->GetTransform().SetParent(nullptr);
}

// Puts the set-up exactly on its parent, unturned and at full size. It does not test the pointer;
// callers do.
void MisteryBoxVisual::ResetSetUpPose() {
    Engine::Transform& setUp = renderToTextureObjects->GetTransform();
    setUp.SetLocalPosition(Engine::Vec3{0.f});
    setUp.SetLocalRotation(Engine::Quat{1.f, 0.f, 0.f, 0.f});
    setUp.SetLocalScale(Engine::Vec3{1.f});
}

void MisteryBoxVisual::HandleEnabled() {
    const auto pool = QORRenderToTexturePool::ValidInstance();
    // A visual that already holds an entry keeps it, so being enabled again does not borrow a
    // second one.
    if (pool && !renderTextureResource) {
        renderTextureResource = pool->GetRenderToTextureObject();
        if (renderTextureResource) {
            if (rawImage && renderTextureResource->cameraReference)
                rawImage->texture = renderTextureResource->cameraReference->targetTexture;
            if (renderToTextureObjects && renderTextureResource->objetToRenderPosition)
                renderToTextureObjects->GetTransform().SetParent(renderTextureResource->objetToRenderPosition.Get(),
                                                                 Engine::Keep::LocalPose);
        }
    }
    // With no entry to draw into, the image is hidden.
    if (rawImage)
        rawImage->GetSceneObject().SetActive(renderTextureResource.has_value());
    if (renderToTextureObjects) {
        ResetSetUpPose();
        renderToTextureObjects->SetActive(true);
    }
}

void MisteryBoxVisual::HandleDisabled() {
    if (renderTextureResource) {
        // The pool may be gone already, as when everything is being shut down; the entry is
        // forgotten either way.
        if (const auto pool = QORRenderToTexturePool::ValidInstance())
            pool->FreeRenderToTextureObject(*renderTextureResource);
        renderTextureResource.reset();
    }
    if (renderToTextureObjects) {
        // Back to the root: a pool entry's anchor must not take a set-up along when it next serves another widget.
        renderToTextureObjects->GetTransform().SetParent(nullptr, Engine::Keep::LocalPose);
        ResetSetUpPose();
        renderToTextureObjects->SetActive(false);
    }
}

// The set-up no longer hangs below the widget, so it would outlive it if it were not destroyed
// here.
void MisteryBoxVisual::HandleDestroyed() {
    if (renderToTextureObjects)
        Engine::Destroy(*renderToTextureObjects);
}

void MisteryBoxVisual::SetRewardVisualRepresentation(const RozuVeviviv::RewardItem& rewardItem) {
    m_hasModel = false;
    // Goes through all the chests without stopping at a match, because the others have to be
    // switched off.
    for (const auto& chest : visualChests) {
        if (!chest.boxAnimator)
            continue;
        Engine::SceneObject& model = chest.boxAnimator->GetSceneObject();
        if (chest.rewardChestType == rewardItem.VisualRepresentation) {
            BoxAnimator = chest.boxAnimator;
            m_hasModel = true;
            model.SetActive(true);
            // An active model stays unseen below an inactive parent, so its direct parent is
            // switched on too; anything higher up is left alone.
            if (Engine::Transform* parent = model.GetTransform().Parent())
                parent->GetSceneObject().SetActive(true);
        } else {
            model.SetActive(false);
        }
    }
}

void MisteryBoxVisual::StartIdleAnimation() {
    if (BoxAnimator)
        BoxAnimator->SetEnabled(true);
}

void MisteryBoxVisual::StartFullOpenAnimation() {
    if (!BoxAnimator)
        return;
    BoxAnimator->SetEnabled(true);
    // The parameter stays set after the animation, until ResetAnimationParameters clears it for
    // the next opening.
    BoxAnimator->SetBool(MisteryBoxAnimationHandler::OPEN_PARAMETER, true);
}

void MisteryBoxAnimationHandler::HandleEnabled() {
    if (!rewardChestAnimator)
        return;
    static thread_local std::mt19937 random{std::random_device{}()};
    // Enters the resting state at a random point from 0 up to 1, so that chests shown side by side
    // do not move in step.
    rewardChestAnimator->Play(RESTING_STATE, std::uniform_real_distribution<float>{0.f, 1.f}(random));
}

void MisteryBoxAnimationHandler::ResetAnimationParameters() {
    if (fx)
        fx->SetActive(false);
    if (rewardChestAnimator)
        rewardChestAnimator->SetBool(OPEN_PARAMETER, false);
}

void MisteryBoxAnimationHandler::FxChestPlay() {
    if (fx)
        fx->SetActive(true);
}

// Passed on through the visual, so that whoever waits for the opening needs to know only the
// visual and not its animator.
void MisteryBoxAnimationHandler::OnOpenAnimationFinish() {
    if (misteryBoxVisual)
        misteryBoxVisual->OnFullOpenAnimationEvent.Raise();
}

void QORParticleSystemUnscaledTime::HandleCreated() {
    // A system assigned beforehand is kept; otherwise the one on the same object is used.
    if (!ps)
        ps = GetComponent<Engine::ParticleSystem>();
}

void QORParticleSystemUnscaledTime::HandleUpdate() {
    // Below a time scale of 0.01 the effect would all but stand still, so it is moved on by real
    // time: at scale 0, a frame of 0.016 s advances it by 0.016 s. From 0.01 upwards nothing is
    // added, or it would be advanced twice.
    if (ps && Engine::Time::TimeScale() < 0.01f)
        ps->Simulate(Engine::Time::UnscaledDeltaTime());
}

}  // namespace QOR::ZEPHON::UI::Widgets
