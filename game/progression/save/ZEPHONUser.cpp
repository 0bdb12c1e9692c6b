/*
 * Prepares the player's record after a load and spreads its changes to the slots, the balance
 * add-on and analytics. PostLoad runs the base step, settles the segmentation group, registers the
 * session and sends the play figures, then lets each slot finish its own load. The consistency
 * pass likewise goes through the slots, and entries of another type are skipped.
 */
#include "game/progression/save/ZEPHONUser.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerData.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "services/analytics/AnalyticsAddon.h"

#include <cmath>

namespace QOR::ZEPHON {

using namespace RozuVeviviv;

namespace {

// Tries every add-on of the user; those that yield no analytics data are passed over.
void SetPropertyOf(const UserData& user, const std::string& name, const std::string& value) {
    for (const std::string& addon : user.GetAddonList())
        if (const auto analytics = user.GetAddonData<AnalyticsAddonUserData>(addon))
            analytics->SetUserProperty(name, value);
}

std::string WholeNumber(double value) {
    // Rounds down, so 2.9 gives "2".
    return std::to_string(static_cast<long long>(std::floor(value)));
}

}  // namespace

void ZEPHONUser::DeclareData(DataClass<ZEPHONUser>& saved) {
    saved.Extends<UserData>("Brixtor USER", 0, 3);
    saved.Value("Is First game_start Event", &ZEPHONUser::IsFirstGameStartEvent, true).AddedIn(2);
    saved.Value("SegmentationGroup", &ZEPHONUser::m_SegmentationGroup, 0).AddedIn(1);
}

void ZEPHONUser::DefaultPostInitWithPropertiesCustom() {
    UserData::DefaultPostInitWithPropertiesCustom();
    // Made only when none is set, so an existing wallet and its balances are kept.
    if (!Wallet)
        Wallet = MakeData<ZEPHONWallet>();
}

void ZEPHONUser::SetUserProperty(const std::string& name, const std::string& value) {
    if (const auto user = CurrentUser())
        SetPropertyOf(*user, name, value);
}

void ZEPHONUser::SetSegmentationGroup(int group) {
    // The add-on's copy is updated only if the application, its data and the add-on are all there;
    // the saved group and the analytics property are set regardless.
    if (const auto app = GameApp::ValidInstance())
        if (const auto appData = app->GetAppData())
            if (const auto tweaksData = appData->GetAddonData<TweaksBackendAddonData>(TweaksBackendAddon::ADDON_TOKEN))
                tweaksData->UserSegmentationGroup = group;
    m_SegmentationGroup = group;
    SetPropertyOf(*this, "TestGroup", std::to_string(group));
}

bool ZEPHONUser::CheckGameValues(const ZEPHONTweaksData* tweaks, const AvailableCars* cars,
                                 const AvailableCarColors* carColors) {
    bool changed = false;
    for (const auto& slot : m_saveSlots.Values())
        if (const auto gameSlot = std::dynamic_pointer_cast<ZEPHONSlot>(slot))
            changed |= gameSlot->CheckGameValues(tweaks, cars, carColors);
    return changed;
}

void ZEPHONUser::PostLoad() {
    UserData::PostLoad();
    if (IsNew)
        SetSegmentationGroup(1);
    // Every player is in group 1 now.
    if (m_SegmentationGroup != 1)
        SetSegmentationGroup(1);

    if (const auto time = GetAddonData<TimeManagerAddonUserData>("TimeManager")) {
        // Registered before the totals below are read, so the figures sent are those after this
        // session's registration.
        time->RegisterNewSession();
        SetPropertyOf(*this, "days_played", WholeNumber(time->TotalDaysPlayed()));
        // Whole seconds to whole hours: 7199.9 gives 7199, about 1.9997 hours, and is sent as "1".
        SetPropertyOf(*this, "time_played", WholeNumber(std::floor(time->TotalPlayedTime()) / 3600.0));
        SetPropertyOf(*this, "sessions_played", WholeNumber(time->TotalSessions()));
    }

    for (const auto& slot : m_saveSlots.Values())
        if (const auto gameSlot = std::dynamic_pointer_cast<ZEPHONSlot>(slot))
            gameSlot->PostLoad();
}

}  // namespace QOR::ZEPHON
