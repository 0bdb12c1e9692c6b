/*
 * Checks the texts and states that the challenge screens show: the time and distance formats, the
 * panel at the start and end of a run, the toast of the free drive, and the change between the two
 * HUDs. The fixture walks to the free drive's HUD and finds courses by id in the current manager.
 * Tests change a course's claimed tiers or fill a summary by hand, hand it to the panel or the
 * HUD, let the screens rest, and read the labels. Because claims are kept in the course's data,
 * they have to be set before the screen is filled from it.
 */
#include "core/app/GameApp.h"
#include "engine/canvas/Text.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/screens/challenges/ChallengePopupController.h"
#include "game/screens/challenges/ChallengeRewardSlotController.h"
#include "game/screens/challenges/ChallengeToast.h"
#include "game/screens/challenges/ChallengeUIUtils.h"
#include "game/screens/challenges/G100_HUDWindowViewController.h"
#include "tests/game/screens/ScreensFixture.h"

#include <cmath>
#include <limits>

namespace QOR::ZEPHON::UI::Windows {
namespace {

using namespace RozuVeviviv;
using Gameplay::Challenges::ZEPHON_CheckpointChallenge;
using Gameplay::Challenges::ZEPHON_RewardSummary;
using ::QOR::ZEPHON::UI::Components::ChallengePopupController;
using ::QOR::ZEPHON::UI::Components::ChallengeRewardSlotController;
using ::QOR::ZEPHON::UI::Components::ChallengeToast;
using ::QOR::ZEPHON::UI::Components::ChallengeUIUtils;

// These tokens stand directly after an amount in the labels, so the expected texts are built from
// them as well.
constexpr auto SC = ChallengeUIUtils::SC_TMP_TOKEN;
constexpr auto HC = ChallengeUIUtils::HC_TMP_TOKEN;

// Hundredths are rounded, so 83.456 ends in 46, but they stop at 99: 59.999 does not carry over
// into a full minute. Minutes may pass 59, as there is no field for hours. Zero, negative and NaN
// times show dashes, which also stand for "no time yet".
TEST(ChallengeTexts, TimesReadAsMinutesSecondsAndHundredths) {
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {
        {83.456f, "01:23:46"},
        {0.05f, "00:00:05"},
        {59.999f, "00:59:99"},
        {3600.f, "60:00:00"},
        {0.f, "--:--:--"},
        {-1.f, "--:--:--"},
        {std::numeric_limits<float>::quiet_NaN(), "--:--:--"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(ChallengeUIUtils::GetTimeLabel(row.seconds), row.shown) << row.seconds;
}

/// The challenge HUD and the free drive's toast, with the game's six courses and no world to drive them in.
class ChallengeScreens : public Testing::ScreensTest {
protected:
    // The windows are opened in the order a player passes them, ending on the free drive's HUD,
    // where each test starts.
    ChallengeScreens() {
        Go("M400_GamePlay");
        Go("M401_GamePlay");
        Go("G000_HUD");
    }

    static std::shared_ptr<ChallengesManager> Manager() { return CurrentChallengesManager(); }
    // Gives null for an unknown id, and also for a challenge that is not a checkpoint challenge.
    static std::shared_ptr<ZEPHON_CheckpointChallenge> Course(const std::string& id) {
        for (const auto& challenge : Manager()->Challenges())
            if (challenge->ChallengeID == id)
                return std::dynamic_pointer_cast<ZEPHON_CheckpointChallenge>(challenge);
        return nullptr;
    }
    // Not a plain getter: it moves to the challenge HUD before it returns the controller.
    G100_HUDWindowViewController& Hud() {
        Go("G100_HUD");
        return View<G100_HUDWindowViewController>("G100_HUD");
    }
    // An unset label reads "(none)", so a failed check tells a missing reference from an empty
    // text.
    static std::string Text(const Engine::Ref<Engine::Text>& label) { return label ? label->text : "(none)"; }
    // Asks for the object's own flag, and an unset reference counts as not shown.
    static bool Shown(const Engine::Ref<Engine::SceneObject>& object) { return object && object->IsActiveSelf(); }
};

// The blank belongs to the format and not to the hard amount. It stays behind a lone soft amount,
// and an empty summary is just that blank.
TEST_F(ChallengeScreens, ASummaryPutsOneBlankBetweenTheSoftAndTheHardAmount) {
    using Quantities = Gameplay::Challenges::QuantityByItemType;
    Quantities both;
    both[ItemType::SOFT_CURRENCY] = 1000u;
    both[ItemType::HARD_CURRENCY] = 10u;
    EXPECT_EQ(ChallengeUIUtils::GetRewardSummaryCurrenciesString(both), fmt::format("1,000{} 10{}", SC, HC));
    Quantities softOnly;
    softOnly[ItemType::SOFT_CURRENCY] = 250u;
    EXPECT_EQ(ChallengeUIUtils::GetRewardSummaryCurrenciesString(softOnly), fmt::format("250{} ", SC));
    EXPECT_EQ(ChallengeUIUtils::GetRewardSummaryCurrenciesString({}), " ");
}

// Metres keep one decimal and at least two digits before the point, so 5.26 reads 05.3. The game's
// yard is 0.91 metres: 182 / 0.91 gives 200.0, where the exact yard of 0.9144 would give 199.0.
// Zero and negative distances show dashes with the unit of the setting.
TEST_F(ChallengeScreens, DistancesReadInMetresOrInTheGamesYards) {
    auto& hud = Hud();
    auto& settings = *GameApp::ValidInstance()->GetAppData<ZEPHONAppConfig>();
    const struct {
        DisplayUnits units;
        float metres;
        const char* shown;
    } cases[] = {
        {DisplayUnits::KmH, 5.26f, "05.3m"},  {DisplayUnits::KmH, 1234.f, "1234.0m"},
        {DisplayUnits::KmH, 0.f, "---m"},     {DisplayUnits::MpH, 182.f, "200.0yd"},
        {DisplayUnits::MpH, 9.14f, "10.0yd"}, {DisplayUnits::MpH, -1.f, "---yd"},
    };
    for (const auto& row : cases) {
        settings.Units = row.units;
        EXPECT_EQ(hud.FormatDistance(row.metres), row.shown) << row.metres;
    }
    // The units live in the app's data and not in the HUD, so the loop's last choice is taken back
    // here.
    settings.Units = DisplayUnits::KmH;
}

TEST_F(ChallengeScreens, ThePanelShowsEachTierAndHowTheRunFared) {
    auto& hud = Hud();
    ChallengePopupController& panel = *hud.ChallengePanelController;
    const auto sprint = Course("city-sprint");
    ASSERT_TRUE(sprint);
    // An earlier run took bronze.
    sprint->ZEPHONTimeTiersChallengeData()->SetRewardClaimedByTier(3);

    panel.SetChallengePopup(sprint);
    EXPECT_FALSE(panel.GetSceneObject().IsActiveSelf()) << "the panel waits to be shown";
    panel.ShowChallengeStartPopup();
    Rest();
    EXPECT_TRUE(Shown(panel.StartContentObject));
    EXPECT_FALSE(Shown(panel.EndContentObject));
    // A claimed tier is not a time: the course has bronze paid and still shows no personal best.
    EXPECT_EQ(Text(panel.BestPersonalTimeLabel), "--:--:--");
    EXPECT_EQ(Text(panel.ChallengeNameStartLabel), "Downtown Dash") << "the name is translated once shown";

    const auto& slots = panel.RewardsControllers;
    ASSERT_EQ(slots.size(), 4u);
    const ChallengeRewardSlotController &gift = *slots[0], &gold = *slots[1], &silver = *slots[2], &bronze = *slots[3];
    EXPECT_TRUE(Shown(gift.FreeRewardObject));
    EXPECT_FALSE(Shown(gift.RequiredTimeObject));
    EXPECT_EQ(Text(gold.RequiredTimeLabel), "00:58:00");
    EXPECT_EQ(Text(gold.SCQuantityLabel), fmt::format("1,000{}", SC));
    EXPECT_TRUE(Shown(gold.HCObject));
    EXPECT_FALSE(Shown(bronze.HCObject)) << "bronze pays no gold";
    EXPECT_TRUE(Shown(bronze.ClaimedObject));
    EXPECT_TRUE(Shown(bronze.OverlayLayer));
    EXPECT_FALSE(Shown(bronze.SCObject)) << "a paid tier shows no amounts";

    // A run at the silver time: gold missed, silver reached, bronze paid before, the finish paid as ever.
    ZEPHON_RewardSummary summary;
    summary.RewardsUnlocked[0] = false;
    summary.RewardsUnlocked[1] = false;
    summary.RewardsUnlocked[2] = true;
    summary.RewardsUnlocked[3] = false;
    summary.RewardsQuantity[ItemType::SOFT_CURRENCY] = 500u;
    // The hard currency is listed with a quantity of zero, so the panel has to look at the amount
    // and not just for the entry.
    summary.RewardsQuantity[ItemType::HARD_CURRENCY] = 0u;
    panel.ShowChallengeEndPopup(65.5f, true, summary);
    Rest();
    EXPECT_FALSE(Shown(panel.StartContentObject));
    EXPECT_TRUE(Shown(panel.EndContentObject));
    EXPECT_EQ(Text(panel.PlayerTimeLabel), "01:05:50");
    EXPECT_TRUE(Shown(panel.NewRecordObject));
    EXPECT_EQ(Text(panel.TotalRewardsSCLabel), fmt::format("500{}", SC));
    EXPECT_FALSE(Shown(panel.TotalsRewardHCObject)) << "no gold was earned";
    const auto colour = [](const ChallengeRewardSlotController& slot) { return slot.TimeIcon->color.Rgba(); };
    // Three tiers, three cases: not reached gives the unavailable colour, reached in this run the
    // available one, and paid earlier the idle one. Bronze and gold are both false in the summary,
    // so only the earlier claim tells them apart.
    EXPECT_EQ(colour(gold), gold.UnavailableRewardColor.Rgba());
    EXPECT_EQ(colour(silver), silver.AvailableRewardColor.Rgba());
    EXPECT_EQ(colour(bronze), bronze.IdleRewardColor.Rgba()) << "claimed earlier";
    EXPECT_EQ(gift.FreeRewardLabel->color.Rgba(), gift.IdleRewardColor.Rgba()) << "the finish is never out of reach";

    panel.ShowChallengeStartPopup();
    // Read without a rest in between, so showing the start has to reset the colours at once.
    EXPECT_EQ(colour(silver), silver.IdleRewardColor.Rgba()) << "a new start is idle again";
}

TEST_F(ChallengeScreens, TheToastOffersTheBestRewardLeftAndIsTranslatedAtOnce) {
    auto& hud = View<G000_HUDWindowViewController>("G000_HUD");
    auto record = std::make_shared<G000_HUDWindowViewConfiguration>();
    record->Challenge2Load = Course("airport-drag");
    Windows().NavigateTo(Cfg("G000_HUD"), record, true);
    Rest();
    ASSERT_TRUE(hud.ChallengeToast->IsActiveSelf());
    const auto& toast = *hud.ChallengeToast->GetComponent<ChallengeToast>();
    EXPECT_EQ(toast.Challenge(), record->Challenge2Load);
    EXPECT_EQ(Text(toast.RecordTimeLabel), "--:--:--");
    // The toast adds up the tiers that are still unpaid. Since 300 soft currency is left once gold
    // and silver are claimed, those two make up 1,500 soft and all 7 hard of this sum.
    EXPECT_EQ(Text(toast.QuantityLabel), fmt::format("1,800{} 7{}", SC, HC)) << "gold, silver and bronze together";
    EXPECT_EQ(Text(toast.EnterButtonLabel), "Race") << "the first offer is translated too";

    // Once gold and silver are paid, only bronze is left.
    Course("airport-drag")->ZEPHONTimeTiersChallengeData()->SetRewardClaimedByTier(1);
    Course("airport-drag")->ZEPHONTimeTiersChallengeData()->SetRewardClaimedByTier(2);
    // The same record is sent again so that the toast works out its offer anew from the changed
    // claims.
    Windows().NavigateTo(Cfg("G000_HUD"), record, true);
    Rest();
    EXPECT_EQ(Text(toast.QuantityLabel), fmt::format("300{} ", SC));
}

// Each refusal is tried alone. The popup is closed before the allowed window is changed, so the
// second click can fail only because of the window.
TEST_F(ChallengeScreens, TheToastLoadsItsChallengeOnlyFromTheFreeDriveWithNoPopupOpen) {
    auto& hud = View<G000_HUDWindowViewController>("G000_HUD");
    auto record = std::make_shared<G000_HUDWindowViewConfiguration>();
    record->Challenge2Load = Course("city-ring");
    Windows().NavigateTo(Cfg("G000_HUD"), record, true);
    Rest();
    auto& toast = *hud.ChallengeToast->GetComponent<ChallengeToast>();

    Go("G001_Pause");
    toast.OnStartClickEventHandler();
    EXPECT_FALSE(Manager()->IsAnyChallengeActive()) << "a popup is open";
    Windows().ClosePopup(Cfg("G001_Pause"));
    Rest();

    toast.AllowedWindowCfg = Cfg("M401_GamePlay");
    toast.OnStartClickEventHandler();
    EXPECT_FALSE(Manager()->IsAnyChallengeActive()) << "the offer is not for this window";

    EXPECT_THROW(toast.SetChallenge(nullptr), std::invalid_argument);
}

TEST_F(ChallengeScreens, AChangeOfHudAskedForDuringAnotherIsNotLost) {
    const auto screens =
        std::dynamic_pointer_cast<Gameplay::Challenges::ZEPHON_ChallengeUIData>(Course("city-sprint")->ChallengeUIData);
    ASSERT_TRUE(screens);
    screens->Go2ChallengeHUD();
    Rest();
    ASSERT_EQ(Windows().CurrentWindow()->Cfg(), Cfg("G100_HUD"));
    // The run is left while a popup is still being dealt with.
    Windows().SetIsProcessingPopup(true);
    screens->Go2GameHUD();
    Windows().SetIsProcessingPopup(false);
    // The next change of window lets whatever waited go on.
    Go("G101_Pause");
    Rest();
    // The pause was the last window asked for by name, yet the free drive's HUD is the current
    // one, which only the earlier request can have brought.
    EXPECT_EQ(Windows().CurrentWindow()->Cfg(), Cfg("G000_HUD"));
}

}  // namespace
}  // namespace QOR::ZEPHON::UI::Windows
