#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"
#include "engine/animation/AnimatorController.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/math/Color.h"
#include "engine/platform/DateTime.h"
#include "engine/runtime/Component.h"

#include <array>

namespace RozuVeviviv {
class IronSourceBackendAddon;
class IronSourceManager;
class TimeManagerBackendAddon;
}  // namespace RozuVeviviv

/// Small tools for the developers, in a scene of their own that the game never opens.
namespace QOR::ZEPHON {

/// A button that asks the server-time add-on for the time and shows where the answer came from.
class Debug_UpdateOnLineTime : public RozuVeviviv::StartWhenGameAppIsReady {
public:
    Engine::Ref<Engine::Text> DisplayText;

    void OnClick();
    /// For the add-on's time-received event.
    void OnTimeReceivedEventHandler(bool updated, Engine::DateTime serverTime);

    ENGINE_CLASS(Debug_UpdateOnLineTime, StartWhenGameAppIsReady, DisplayText, OnClick, OnTimeReceivedEventHandler)

protected:
    /// The add-ons exist only once the application is ready.
    void StartImpl() override;

private:
    void SetInteractable(bool interactable);

    Engine::Ref<RozuVeviviv::TimeManagerBackendAddon> m_theAddon;
};

/// Frames per second, averaged over 1 / `updateRate` seconds of game time.
class FpsCheck : public Engine::Component {
public:
    Engine::Ref<Engine::Text> label;
    float frameCount = 0.f;
    float deltaTime = 0.f;
    float fps = 0.f;
    float updateRate = 1.f;  ///< Results per second.

    void HandleUpdate() override;
    void CheckFPS();

    ENGINE_CLASS(FpsCheck, Engine::Component, label, updateRate)
};

/// Buttons to try the screen recorder, drawn over everything; where there is none it says so.
class ReplayDemo : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> RotatingGO;  ///< Spins, so that a recording has something to show.

    void HandleUpdate() override;
    /// For the recorder listener's availability event.
    void OnChangeAvailabilityEventHandler(bool newState) { m_AvaibleNotified = true; }

    ENGINE_CLASS(ReplayDemo, Engine::Component, RotatingGO, OnChangeAvailabilityEventHandler)

private:
    void DrawPanel();

    bool m_AvaibleNotified = false;
    std::string m_lastError;
};

/// Shows a rewarded video straight from the ad network, bypassing the game's rules for when one may be shown.
class TestSimpleVideoRewards : public RozuVeviviv::StartWhenGameAppIsReady {
public:
    void ShowVideoReward();

    ENGINE_CLASS(TestSimpleVideoRewards, StartWhenGameAppIsReady, ShowVideoReward)

protected:
    void StartImpl() override;

private:
    Engine::Ref<RozuVeviviv::IronSourceBackendAddon> ISbackEnd;
    Engine::Ref<RozuVeviviv::IronSourceManager> m_ironSourceManager;
};

/// A record of each kind of field, to see how the serialiser writes them.
struct TestClass {
    std::string myString;
    Engine::Ref<Engine::SceneObject> go;
    std::string go_id;
    Engine::Vec3 somePosition;
    Engine::Color color;
    std::array<int, 3> myArray{2, 43, 12};
};

/// A place to try the compression helper from; it does nothing by itself.
class TestCompression : public Engine::Component {
public:
    ENGINE_CLASS(TestCompression, Engine::Component)
};

/// Marks the garage level. Screens that need the garage's scene find it by this.
class LV_GAME_Garage_01 : public Engine::Component {
public:
    ENGINE_CLASS(LV_GAME_Garage_01, Engine::Component)
};

/// Marks an animator state at which a new item opens; the state machine carries it, the code does nothing.
class OpenNew : public Engine::AnimatorStateBehaviour {
public:
    ENGINE_CLASS(OpenNew, Engine::AnimatorStateBehaviour)
};

}  // namespace QOR::ZEPHON
