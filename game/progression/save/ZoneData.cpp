/*
 * Ties a zone's ownership and unlock-notice flags to the entry names under which the save data
 * holds them.
 */
#include "game/progression/save/ZoneData.h"

namespace QOR::ZEPHON {

void ZoneData::DeclareData(RozuVeviviv::DataClass<ZoneData>& saved) {
    saved.Extends<DataContainer>("Brixtor Zone Data", 0, 0);
    saved.Value("Owned", &ZoneData::Owned, false);
    saved.Value("Needs To Show Unlock", &ZoneData::NeedsToShowUnlock, false);
}

}  // namespace QOR::ZEPHON
