/*
 * Gives access to the running application's settings, converts distances for display and declares
 * how the settings are saved. Current() checks the type of the application data on each call.
 */
#include "game/progression/save/ZEPHONAppConfig.h"

#include "core/app/GameApp.h"
#include "core/save/DataClass.h"

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

ZEPHONAppConfig& ZEPHONAppConfig::Current() {
    const auto config = GameApp::Instance()->GetAppData<ZEPHONAppConfig>();
    if (!config)
        throw InvalidOperationException("[ZEPHONAppConfig] - Current: the application data is not the game's");
    return *config;
}

float ZEPHONAppConfig::Convert2Miles(double metres) const {
    constexpr float METER2MILE = 0.000621371204033494f;
    const float distance = static_cast<float>(metres);
    // The divisor makes kilometres: 1500 metres give 1.5, or about 0.932 in miles.
    return Units == DisplayUnits::MpH ? distance * METER2MILE : distance / 1000.f;
}

// Each default repeats the field's initialiser in the class, so change both together; the two
// control settings carry the data version that added them.
void ZEPHONAppConfig::DeclareData(DataClass<ZEPHONAppConfig>& saved) {
    saved.Extends<SaveGameAppData>("Brixtor AppCFG", 0, 2);
    saved.Value("Units", &ZEPHONAppConfig::Units, DisplayUnits::KmH);
    saved.Value("Save On Cloud", &ZEPHONAppConfig::SaveOnCloud, true);
    saved.Value("Enabled Notifications", &ZEPHONAppConfig::EnabledNotifications, true);
    saved.Value("Fx Volume", &ZEPHONAppConfig::FxVolume, 0.8f);
    saved.Value("Music Volume", &ZEPHONAppConfig::MusicVolume, 0.6f);
    saved.Value("Car Fx Volume", &ZEPHONAppConfig::CarFxVolume, 0.7f);
    saved.Value("Control Squema", &ZEPHONAppConfig::Control, ControlSquema::Arrow).AddedIn(1);
    saved.Value("Control Sensitivity", &ZEPHONAppConfig::ControlSensitivity, 0.5f).AddedIn(2);
}

}  // namespace QOR::ZEPHON
