#pragma once

#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/SceneObject.h"

#include <functional>
#include <string>

namespace Engine {
class Animator;
}

namespace RozuVeviviv {

/// The operating system's screen recorder, for a platform that has one. Each operation answers whether it worked,
/// and `LastError` why not.
class IScreenRecorder {
public:
    virtual ~IScreenRecorder() = default;

    virtual bool IsAvailable() const = 0;
    virtual bool IsRecording() const = 0;
    virtual bool IsMicrophoneEnabled() const = 0;
    virtual bool HaveRecordingAvailable() const = 0;
    virtual std::string LastError() const = 0;
    virtual bool StartRecording(bool enableMicrophone) = 0;
    virtual bool StopRecording() = 0;
    virtual bool Preview() = 0;
    virtual bool Discard() = 0;
};

namespace ScreenRecording {

/// The game's way to the screen recorder: the first component of the scene that is one. Without any, it answers as a
/// device without a recorder does: nothing is available and every operation does nothing.
class Binding {
public:
    using internalCall = std::function<bool()>;

    Binding() = delete;

    static bool IsAvailable();
    static bool IsRecording();
    static bool IsMicrophoneEnabled();
    static bool HaveRecordingAvailable();
    static std::string LastError();

    /// These throw `std::runtime_error` with the recorder's last error when it refuses.
    static void StartRecording(bool enableMicrophone);
    static void StopRecording();
    static void Preview();
    static void Discard();

    /// Runs `call`, and throws when it answers false.
    static void doInternalCall(const internalCall& call);
};

/// The recording button and its share button, which an animator moves through "ShareIsHide", "ShowRecording" and
/// "ShareIsShown". Where there is no recorder it takes itself away as soon as the animator is at rest.
class FullController : public Engine::Component {
public:
    bool UseMicrophone = false;

    void HandleCreated() override;
    void HandleLateUpdate() override;

    bool IsInTransition() const;
    void ToggleRecording();
    void ShareVideo() {}
    void StartRecodingAnimation();
    void StopRecordingAnimation(bool withShare);
    void ShowHaveRecording();
    void HideHaveRecording();
    bool IsState(std::string_view stateName) const;

    ENGINE_CLASS(FullController, Engine::Component, UseMicrophone, ToggleRecording, ShareVideo, StartRecodingAnimation,
                 ShowHaveRecording, HideHaveRecording)

private:
    void Fire(const std::string& trigger);

    Engine::Ref<Engine::Animator> m_animator;
};

/// A share button alone. There is nothing to share without a recorder, so it takes itself away.
class ShareOnlyController : public Engine::Component {
public:
    void HandleLateUpdate() override { GetSceneObject().SetActive(false); }
    void ShareVideo() {}

    ENGINE_CLASS(ShareOnlyController, Engine::Component, ShareVideo)
};

/// Receives the recorder's messages, which are addressed to the object "ReplayKitListener".
class Listener : public Engine::Component {
public:
    static constexpr char OBJECT_NAME[] = "ReplayKitListener";

    Engine::Event<bool> OnChangeAvailabilityEvent;

    void HandleCreated() override { GetSceneObject().SetName(OBJECT_NAME); }

    /// "YES" when recording has become possible; any other text when it no longer is.
    void ScreenRecorderDidChangeAvailability(const std::string& newValue) {
        OnChangeAvailabilityEvent.Raise(newValue == "YES");
    }

    ENGINE_CLASS(Listener, Engine::Component, OnChangeAvailabilityEvent)
};

/// A debugging panel that is left in scenes but never shown: it removes its object as soon as it exists.
class Debuger : public Engine::Component {
public:
    bool IsAvailable = false;
    std::string LastError;

    void HandleCreated() override { Engine::Destroy(GetSceneObject()); }

    ENGINE_CLASS(Debuger, Engine::Component, IsAvailable, LastError)
};

}  // namespace ScreenRecording
}  // namespace RozuVeviviv
