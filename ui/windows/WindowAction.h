#pragma once

#include "engine/content/Asset.h"

namespace RozuVeviviv {

/// Something that is done whenever a window comes to the front or goes to the back. Windows share it, so it keeps no
/// state.
class WindowAction : public Engine::Asset {
public:
    virtual void DoAction() = 0;
};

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
