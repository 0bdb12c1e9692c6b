#pragma once

#include "core/save/DataClass.h"
#include "game/progression/GameEnums.h"

namespace QOR::ZEPHON {

/// One zone of the save slot. Its type is the slot's key and is not saved with it.
class ZoneData : public RozuVeviviv::DataContainer {
public:
    ZEPHON::ZoneType ZoneType = ZoneType::INVALID;
    bool Owned = false;
    bool NeedsToShowUnlock = false;

    static void DeclareData(RozuVeviviv::DataClass<ZoneData>& saved);
};

}  // namespace QOR::ZEPHON
