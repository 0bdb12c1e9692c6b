/*
 * Looks up the scene's recorder afresh for every Binding call, passes queries and operations to
 * it, and turns an operation's false answer into an exception. FullController does not call
 * Binding: it reads the state of its animator and sets triggers, leaving the animator to make the
 * actual change of state.
 */
#include "services/ios/ScreenRecording.h"

#include "engine/animation/Animator.h"
#include "engine/runtime/SceneObject.h"

#include <stdexcept>

namespace RozuVeviviv::ScreenRecording {
namespace {

IScreenRecorder* Recorder() {
    return Engine::FindFirst<IScreenRecorder>().Get();
}

// Falls back to a value-initialised result of the query's own type when the scene has no recorder,
// so the bool queries give false and LastError gives an empty string.
template <class Answer>
auto Ask(Answer answer, decltype(answer(std::declval<IScreenRecorder&>())) otherwise = {}) {
    IScreenRecorder* recorder = Recorder();
    return recorder ? answer(*recorder) : otherwise;
}

}  // namespace

bool Binding::IsAvailable() {
    return Ask([](IScreenRecorder& recorder) { return recorder.IsAvailable(); });
}

bool Binding::IsRecording() {
    return Ask([](IScreenRecorder& recorder) { return recorder.IsRecording(); });
}

bool Binding::IsMicrophoneEnabled() {
    return Ask([](IScreenRecorder& recorder) { return recorder.IsMicrophoneEnabled(); });
}

bool Binding::HaveRecordingAvailable() {
    return Ask([](IScreenRecorder& recorder) { return recorder.HaveRecordingAvailable(); });
}

std::string Binding::LastError() {
    return Ask([](IScreenRecorder& recorder) { return recorder.LastError(); });
}

void Binding::StartRecording(bool enableMicrophone) {
    if (IScreenRecorder* recorder = Recorder())
        doInternalCall([=] { return recorder->StartRecording(enableMicrophone); });
}

void Binding::StopRecording() {
    if (IScreenRecorder* recorder = Recorder())
        doInternalCall([=] { return recorder->StopRecording(); });
}

void Binding::Preview() {
    if (IScreenRecorder* recorder = Recorder())
        doInternalCall([=] { return recorder->Preview(); });
}

void Binding::Discard() {
    if (IScreenRecorder* recorder = Recorder())
        doInternalCall([=] { return recorder->Discard(); });
}

// Runs the call before returning, so the recorder pointer that the callers captured is not kept
// beyond the operation. The error text is fetched only after a refusal, and an empty one is
// replaced so that the exception still carries a message.
void Binding::doInternalCall(const internalCall& call) {
    if (call())
        return;
    const std::string error = LastError();
    throw std::runtime_error(error.empty() ? "Unkown error occurred" : error);
}

void FullController::HandleCreated() {
    m_animator = GetComponent<Engine::Animator>();
}

// Waits out a running transition. Without an animator IsInTransition is false, so the object is
// deactivated on the first call.
void FullController::HandleLateUpdate() {
    if (IsInTransition())
        return;
    GetSceneObject().SetActive(false);
    if (IsState("ShareIsShown"))
        HideHaveRecording();
}

bool FullController::IsInTransition() const {
    return m_animator && m_animator->IsInTransition();
}

bool FullController::IsState(std::string_view stateName) const {
    return m_animator && m_animator->IsState(stateName);
}

void FullController::Fire(const std::string& trigger) {
    if (m_animator)
        m_animator->SetTrigger(trigger);
}

void FullController::ToggleRecording() {
    if (!IsInTransition() && IsState("ShowRecording"))
        StartRecodingAnimation();
}

void FullController::StartRecodingAnimation() {
    if (IsState("ShareIsHide"))
        Fire("StartRecording");
}

// Sets its trigger whatever the current state is, unlike ShowHaveRecording and HideHaveRecording,
// so the caller has to choose the moment.
void FullController::StopRecordingAnimation(bool withShare) {
    Fire(withShare ? "StopRecordingWithShare" : "StopRecording");
}

void FullController::ShowHaveRecording() {
    if (IsState("ShareIsHide"))
        Fire("StartShare");
    else if (IsState("ShowRecording"))
        Fire("StopRecordingWithShare");
}

void FullController::HideHaveRecording() {
    if (IsState("ShareIsShown"))
        Fire("StopShare");
}

}  // namespace RozuVeviviv::ScreenRecording
