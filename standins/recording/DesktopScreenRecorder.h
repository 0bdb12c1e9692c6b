#pragma once

#include "engine/runtime/Component.h"
#include "services/ios/ScreenRecording.h"

namespace Standins {

/// Stands in for a phone's screen recorder. As a desktop it has none: nothing is available and every request is
/// taken and does nothing. Given `isAvailable`, it records nothing but keeps the states of a recorder, and with an
/// `error` it refuses every request with that text.
class DesktopScreenRecorder : public Engine::Component, public RozuVeviviv::IScreenRecorder {
public:
    bool isAvailable = false;
    std::string error;

    bool IsAvailable() const override { return isAvailable; }
    bool IsRecording() const override { return m_isRecording; }
    bool IsMicrophoneEnabled() const override { return m_isMicrophoneEnabled; }
    bool HaveRecordingAvailable() const override { return m_haveRecording; }
    std::string LastError() const override { return m_lastError; }
    bool StartRecording(bool enableMicrophone) override;
    bool StopRecording() override;
    bool Preview() override;
    bool Discard() override;

    /// Tells the scene's listener, as the system does when recording becomes possible or no longer is.
    void ChangeAvailability(bool available);

    ENGINE_CLASS(DesktopScreenRecorder, Engine::Component, isAvailable, error)

private:
    /// False, noting the error, when the request is refused.
    bool Take();

    bool m_isRecording = false;
    bool m_isMicrophoneEnabled = false;
    bool m_haveRecording = false;
    std::string m_lastError;
};

}  // namespace Standins
