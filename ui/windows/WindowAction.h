#pragma once

#include "engine/content/Asset.h"

namespace RozuVeviviv {

/// Something that is done whenever a window comes to the front or goes to the back. Windows share it, so it keeps no
/// state.
class WindowAction : public Engine::Asset {
public:
    virtual void DoAction() = 0;
};

/// The game's pauses count their own pause from their show to their hide, and use neither of these two: an action
/// runs when its window goes to the background, so a pause action on the pause popup would let the drive go on
/// under the inventory or the store opened over it. No other window opens over a drive that is not paused.
class PauseGameWindowAction : public WindowAction {
public:
    bool ForcePause = false;  ///< Counts one more pause even when the game is paused already.

    void DoAction() override;

    ENGINE_CLASS(PauseGameWindowAction, WindowAction, ForcePause)
};

class UnPauseGameWindowAction : public WindowAction {
public:
    bool ForceUnPause = false;  ///< Ends every pause rather than one.

    void DoAction() override;

    ENGINE_CLASS(UnPauseGameWindowAction, WindowAction, ForceUnPause)
};

}  // namespace RozuVeviviv
