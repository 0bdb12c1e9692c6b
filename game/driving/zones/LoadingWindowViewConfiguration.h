#pragma once

#include "core/scenes/WaitForNextLevel.h"
#include "ui/windows/WindowConfiguration.h"

namespace QOR::ZEPHON::UI::Windows {

/// What the loading window is to load. Whoever shows the window sets the loader just before.
class LoadingWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    bool LoadSubstances4Level = false;  ///< The level's procedural materials are prepared as well.
    Engine::Ref<RozuVeviviv::WaitForNextLevel> NextLevelLoader;

    ENGINE_CLASS(LoadingWindowViewConfiguration, WindowViewConfiguration, LoadSubstances4Level)
};

}  // namespace QOR::ZEPHON::UI::Windows
