/*
 * Pauses or resumes the game's time when a window's configured action runs; each action first
 * looks up the time manager addon and does nothing without it.
 */
#include "ui/windows/WindowAction.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"

namespace RozuVeviviv {

void PauseGameWindowAction::DoAction() {
    const auto time = FindAddon<TimeManagerBackendAddon>();
    if (time && (ForcePause || !time->IsPaused()))
        time->PauseGame();
}

void UnPauseGameWindowAction::DoAction() {
    const auto time = FindAddon<TimeManagerBackendAddon>();
    if (time && (ForceUnPause || time->IsPaused()))
        time->ResumeGame(ForceUnPause);
}

}  // namespace RozuVeviviv
