#pragma once

#include "ui/windows/WindowConfiguration.h"

namespace RozuVeviviv {
class Challenge;
}

namespace QOR::ZEPHON::UI::Windows {

/// Which toast the free-drive HUD is to show. A zone cleans it and sets one field before it navigates to the HUD.
class G000_HUDWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    std::shared_ptr<RozuVeviviv::Challenge> Challenge2Load;
    bool ShowCarClassWarningToast = false;
    bool ShowGo2GarageToast = false;
    bool ShowCarAvailableByDistanceToast = false;

    void Clean() {
        Challenge2Load = nullptr;
        ShowCarClassWarningToast = ShowGo2GarageToast = ShowCarAvailableByDistanceToast = false;
    }

    ENGINE_CLASS(G000_HUDWindowViewConfiguration, WindowViewConfiguration, ShowCarClassWarningToast, ShowGo2GarageToast,
                 ShowCarAvailableByDistanceToast, Clean)
};

}  // namespace QOR::ZEPHON::UI::Windows
