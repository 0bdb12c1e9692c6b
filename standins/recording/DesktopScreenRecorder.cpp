/*
 * Keeps the recording states that the game can query, without capturing anything. Every request
 * passes through Take first, so a refused one changes no state except the last error, and an
 * accepted one clears that error.
 */
#include "standins/recording/DesktopScreenRecorder.h"

#include "engine/runtime/SceneObject.h"

namespace Standins {

bool DesktopScreenRecorder::Take() {
    m_lastError = error;
    return error.empty();
}

bool DesktopScreenRecorder::StartRecording(bool enableMicrophone) {
    if (!Take())
        return false;
    if (isAvailable) {
        m_isRecording = true;
        m_isMicrophoneEnabled = enableMicrophone;
    }
    return true;
}

bool DesktopScreenRecorder::StopRecording() {
    if (!Take())
        return false;
    // Only a stop that ends a running recording makes one available. A stop while idle succeeds
    // too, and keeps an earlier recording that was not discarded.
    m_haveRecording = m_haveRecording || m_isRecording;
    m_isRecording = false;
    m_isMicrophoneEnabled = false;
    return true;
}

bool DesktopScreenRecorder::Preview() {
    return Take();
}

bool DesktopScreenRecorder::Discard() {
    if (!Take())
        return false;
    m_haveRecording = false;
    return true;
}

void DesktopScreenRecorder::ChangeAvailability(bool available) {
    isAvailable = available;
    if (const auto listener = Engine::FindObjectNamed(RozuVeviviv::ScreenRecording::Listener::OBJECT_NAME))
        if (const auto receiver = listener->GetComponent<RozuVeviviv::ScreenRecording::Listener>())
            receiver->ScreenRecorderDidChangeAvailability(available ? "YES" : "NO");
}

}  // namespace Standins
