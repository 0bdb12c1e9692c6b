/*
 * Four developer tools that work apart from each other: a server-time query, a frame-rate meter, a
 * screen-recorder panel and a rewarded-video trigger. The query and the video tool look up their
 * add-on in `StartImpl` and keep the reference, so a click does nothing while it is null. The
 * other two do their work frame by frame in `HandleUpdate`.
 */
#include "game/devtools/DevTools.h"

#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Gui.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "services/ads/IronSourceAddons.h"
#include "services/ios/ScreenRecording.h"

#include <fmt/format.h>

namespace QOR::ZEPHON {

using RozuVeviviv::ScreenRecording::Binding;

void Debug_UpdateOnLineTime::StartImpl() {
    m_theAddon = RozuVeviviv::FindAddon<RozuVeviviv::TimeManagerBackendAddon>();
    if (!m_theAddon)
        SetInteractable(false);
}

void Debug_UpdateOnLineTime::OnClick() {
    // A refused request leaves the text and the button as they were, so the developer can click
    // again.
    if (!m_theAddon || !m_theAddon->RequestServerTime())
        return;
    if (DisplayText)
        DisplayText->text = "Quering...";
    // Blocks a second request while one is pending; `OnTimeReceivedEventHandler` enables the
    // button again.
    SetInteractable(false);
}

void Debug_UpdateOnLineTime::OnTimeReceivedEventHandler(bool updated, Engine::DateTime serverTime) {
    if (DisplayText)
        DisplayText->text = fmt::format("({}) - {}", updated ? "Server" : "Cache", serverTime.ToString());
    SetInteractable(true);
}

void Debug_UpdateOnLineTime::SetInteractable(bool interactable) {
    if (const auto button = GetComponent<Engine::Button>())
        button->SetInteractable(interactable);
}

void FpsCheck::HandleUpdate() {
    CheckFPS();
    if (label)
        label->text = fmt::format("{:.2f}", fps);
}

void FpsCheck::CheckFPS() {
    frameCount += 1.f;
    deltaTime += Engine::Time::DeltaTime();
    if (deltaTime > 1.f / updateRate) {
        fps = frameCount / deltaTime;
        frameCount = 0.f;
        // The overshoot, 0.006 s in that example, counts towards the next window.
        deltaTime -= 1.f / updateRate;
    }
}

void ReplayDemo::HandleUpdate() {
    DrawPanel();
    if (RotatingGO) {
        // Scaling by the frame's time gives 60 degrees per second about each axis at any frame
        // rate.
        const float degrees = 60.f * Engine::Time::DeltaTime();
        RotatingGO->Rotate({degrees, 0.f, 0.f});
        RotatingGO->Rotate({0.f, degrees, 0.f});
        RotatingGO->Rotate({0.f, 0.f, degrees});
    }
}

void ReplayDemo::DrawPanel() {
    if (Binding::IsAvailable()) {
        // Read once, so that the button's caption and its action agree within a frame.
        const bool recording = Binding::IsRecording();
        if (Engine::Gui::Button({10, 10, 500, 200}, recording ? "Stop Recording" : "Start Recording")) {
            try {
                if (recording)
                    Binding::StopRecording();
                else
                    Binding::StartRecording(false);
            } catch (const std::exception& error) {
                // Kept and redrawn on later frames until another exception replaces it.
                m_lastError = error.what();
            }
        }
    } else {
        Engine::Gui::Label({10, 10, 500, 200}, "Not Available");
    }
    Engine::Gui::Label({300, 10, 520, 50}, fmt::format("Notified: {}", m_AvaibleNotified ? "Yes" : "No"));
    Engine::Gui::Label({10, 220, 500, 50}, "Last error: " + Binding::LastError());
    Engine::Gui::Label({10, 280, 500, 50}, "Last exception: " + m_lastError);
    if (!Binding::HaveRecordingAvailable())
        return;
    if (Engine::Gui::Button({10, 350, 500, 200}, "Preview"))
        Binding::Preview();
    if (Engine::Gui::Button({10, 560, 500, 200}, "Discard"))
        Binding::Discard();
}

void TestSimpleVideoRewards::StartImpl() {
    ISbackEnd = RozuVeviviv::FindAddon<RozuVeviviv::IronSourceBackendAddon>();
    if (ISbackEnd)
        m_ironSourceManager = ISbackEnd->GetIronSourceManager();
}

void TestSimpleVideoRewards::ShowVideoReward() {
    if (m_ironSourceManager)
        m_ironSourceManager->ShowIncentivizedAd("");
}

}  // namespace QOR::ZEPHON
