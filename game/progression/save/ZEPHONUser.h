#pragma once

#include "core/users/UserData.h"
#include "game/progression/save/ZEPHONSlot.h"
#include "game/progression/save/ZEPHONWallet.h"

namespace QOR::ZEPHON {

/// The player's saved game: the game's wallet, one save slot and the segmentation group.
class ZEPHONUser : public RozuVeviviv::UserData {
public:
    bool IsFirstGameStartEvent = true;  ///< Read and cleared by the game-start event.

    std::shared_ptr<ZEPHONSlot> CurrentSlot() { return GetCurrentSlot<ZEPHONSlot>(); }
    std::shared_ptr<ZEPHONWallet> GameWallet() const { return std::dynamic_pointer_cast<ZEPHONWallet>(Wallet); }

    int SegmentationGroup() const { return m_SegmentationGroup; }
    /// Also the balance add-on's copy, and the analytics user property "TestGroup".
    void SetSegmentationGroup(int group);
    /// Group 1 may unlock cars by the distance driven.
    bool UserWillSeeUnlockByKM() const { return m_SegmentationGroup == 1; }

    /// Sets a user property with every analytics service.
    static void SetUserProperty(const std::string& name, const std::string& value);

    /// Runs the consistency pass on every slot; true when one changed.
    bool CheckGameValues(const ZEPHONTweaksData* tweaks, const AvailableCars* cars,
                         const AvailableCarColors* carColors);

    std::shared_ptr<DataContainer> CreateSaveSlot() override { return RozuVeviviv::MakeData<ZEPHONSlot>(); }
    void PostLoad() override;

    static void DeclareData(RozuVeviviv::DataClass<ZEPHONUser>& saved);

protected:
    void DefaultPostInitWithPropertiesCustom() override;

private:
    int m_SegmentationGroup = 0;
};

}  // namespace QOR::ZEPHON
