#pragma once

#include "core/app/AppData.h"

namespace QOR::ZEPHON {

enum class DisplayUnits { KmH, MpH };
enum class ControlSquema { Arrow, Wheel, Acelerometer };

/// The player's settings, which outlive any saved game.
class ZEPHONAppConfig : public RozuVeviviv::SaveGameAppData {
public:
    DisplayUnits Units = DisplayUnits::KmH;
    bool SaveOnCloud = true;
    bool EnabledNotifications = true;
    float FxVolume = 0.8f;  ///< 0..1, like the next two.
    float MusicVolume = 0.6f;
    float CarFxVolume = 0.7f;
    ControlSquema Control = ControlSquema::Arrow;
    float ControlSensitivity = 0.5f;

    /// Metres in the player's display unit: miles, or kilometres, whatever the name says.
    float Convert2Miles(double metres) const;

    /// The running application's. Throws when there is none. Start-up replaces it, so do not keep it.
    static ZEPHONAppConfig& Current();

    static void DeclareData(RozuVeviviv::DataClass<ZEPHONAppConfig>& saved);
};

}  // namespace QOR::ZEPHON
