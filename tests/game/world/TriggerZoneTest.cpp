/*
 * Tests the trigger zones of the driving scene through what they write into a shared HUD record
 * and which window is current. The fixture runs a game whose first window is the HUD, places zones
 * that hold that record, and calls their enter and exit handlers with a player collider. Challenge
 * signs also depend on the challenges manager, whose runs are started and left directly. Two
 * groups look at what a zone does when it is created: a class warning that may switch off its
 * collider, and a tunnel that may spawn a blocker.
 */
#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Scenes.h"
#include "game/driving/zones/G000_HUDWindowViewConfiguration.h"
#include "game/driving/zones/GenericEntryPoint.h"
#include "game/driving/zones/TriggerZones.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/save/ZEPHONUser.h"
#include "tests/fixtures/TestGame.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/WindowManager.h"

namespace QOR::ZEPHON::Gameplay::ActionPhase {
namespace {

using namespace Engine;
using UI::Windows::G000_HUDWindowViewConfiguration;

/// The game's own HUD, as the first window of an interface that has only it.
class TriggerZones : public testing::Test {
protected:
    // The two seconds let the first window open before the window manager is looked up; the zones
    // are tested against the window it reports as current.
    TriggerZones() {
        game.Run(2.);
        windows = RozuVeviviv::FindWindowManager();
    }

    // The component is named twice, as text for the document and as a type for the lookup, and
    // both must mean the same class because the result is dereferenced unchecked. `fields` follows
    // a comma inside the component's mapping; when it is empty the mapping just ends in that
    // comma.
    template <class Zone>
    Zone& Place(std::string_view component, std::string_view fields = "") {
        auto& zone = *game.World()
                          .Instantiate(fmt::format("layer: Triggers\ncomponents: {{BoxCollider: {{isTrigger: true, "
                                                   "size: 10}}, {}: {{LayerName: Player, NextWindowCfg: "
                                                   "windows/G000_HUD, AllowReuseWindow: true, {}}}}}",
                                                   component, fields))
                          .GetComponent<Zone>();
        // Zones placed by one test share this record, so a toast asked for by one can be seen to
        // replace that of another. It is set after creation because it is an object of the test
        // and not an asset.
        zone.WindowConfiguration = record;
        game.Run(0.1);
        return zone;
    }

    Collider& Player() {
        return *game.World().Instantiate("layer: Player\ncomponents: {BoxCollider: }").GetComponent<Collider>();
    }

    ZEPHONSlot& Slot() { return *Ref(game.User<ZEPHONUser>().CurrentSlot().get()); }

    // The interface is described inline to make the HUD the initial window, so no menu has to be
    // passed first. The home window and the run HUD are listed because tests navigate to them.
    Testing::TestGame game{{.addons = {R"({class: UIBackendAddonConfig, LocaleDomain: zephon,
        CanvasTemplate: {layer: UI, components: {RectTransform: , Canvas: }},
        InitialWindow: windows/G000_HUD, LoadingWindow: windows/Loading,
        WindowsCfg: [windows/Loading, windows/G000_HUD, windows/M100_Home, windows/G100_HUD]})",
                                       "addons/challenges", "addons/balance"},
                            .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                                       {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
    Ref<RozuVeviviv::WindowManager> windows;
    std::shared_ptr<G000_HUDWindowViewConfiguration> record = std::make_shared<G000_HUDWindowViewConfiguration>();
};

TEST_F(TriggerZones, EachZoneAsksForItsOwnToastOnlyAndTakesItBackOnLeaving) {
    ASSERT_TRUE(windows && windows->CurrentWindow());
    auto& garage = Place<Go2GarageToastTrigger>("Go2GarageToastTrigger");
    auto& warning = Place<WrongVehicleWarning>("WrongVehicleWarning");
    Collider& player = Player();

    garage.HandleTriggerEnter(player);
    EXPECT_TRUE(record->ShowGo2GarageToast);
    warning.HandleTriggerEnter(player);
    EXPECT_TRUE(record->ShowCarClassWarningToast);
    EXPECT_FALSE(record->ShowGo2GarageToast) << "only one toast at a time";

    warning.HandleTriggerExit(player);
    EXPECT_FALSE(record->ShowCarClassWarningToast);
    // The warning has already replaced the garage toast, so the toast is asked for again.
    // Otherwise the check after the exit would find it off whatever the exit did.
    garage.HandleTriggerEnter(player);
    garage.HandleTriggerExit(player);
    EXPECT_FALSE(record->ShowGo2GarageToast);
}

TEST_F(TriggerZones, NoZoneNavigatesAwayFromAnotherWindowOrWithAnotherRecord) {
    auto& garage = Place<Go2GarageToastTrigger>("Go2GarageToastTrigger");
    auto& blocker = Place<InGameTunnelBlocker>("InGameTunnelBlocker");
    auto& challenge = Place<ChallengeTrigger>("ChallengeTrigger");
    Collider& player = Player();

    blocker.HandleTriggerEnter(player);
    challenge.HandleTriggerEnter(player);
    EXPECT_FALSE(record->Challenge2Load) << "a zone without a challenge offers none";
    // Two handlers have run by now, so finding the HUD still current shows that neither the
    // blocker nor the empty challenge sign has led elsewhere.
    const auto hud = windows->CurrentWindow()->Cfg();
    EXPECT_EQ(hud, garage.NextWindowCfg);

    // A plain view configuration is not the HUD's class and has no toast to switch on. The zone
    // has to leave it alone, and must not fall back on the record it held before.
    garage.WindowConfiguration = std::make_shared<RozuVeviviv::WindowViewConfiguration>();
    garage.HandleTriggerEnter(player);
    EXPECT_FALSE(record->ShowGo2GarageToast);

    // The right record is put back so that the current window is the only thing left that can stop
    // the toast.
    garage.WindowConfiguration = record;
    windows->NavigateTo(LoadAsset<RozuVeviviv::WindowConfiguration>("windows/M100_Home"));
    game.Run(1.);
    // If the navigation had not finished, the zone would still see the HUD and the last check
    // would fail for the wrong reason.
    ASSERT_NE(windows->CurrentWindow()->Cfg(), hud);
    garage.HandleTriggerEnter(player);
    EXPECT_FALSE(record->ShowGo2GarageToast);
}

TEST_F(TriggerZones, AChallengeIsOfferedOnlyWhileNoneRunsAndItsSignHidesMeanwhile) {
    auto& sign = Place<ChallengeTrigger>("ChallengeTrigger",
                                         "G000_HUD: windows/G000_HUD, Challenge2Load: challenges/courses#city-sprint");
    // The flag is a child of the sign, as the sign shows and hides what hangs below it.
    const Transform& flag = game.World().Instantiate("name: Flag", &sign.GetTransform()).GetTransform();
    const auto manager = RozuVeviviv::FindAddon<RozuVeviviv::ChallengesBackendAddon>()->ChallengesMgr;
    ASSERT_TRUE(manager && sign.Challenge2Load);
    Collider& player = Player();

    sign.HandleTriggerEnter(player);
    EXPECT_EQ(record->Challenge2Load, sign.Challenge2Load);
    // Clears the first offer; otherwise the check during the run would still find it in the
    // record.
    record->Clean();

    ASSERT_TRUE(manager->LoadChallenge(sign.Challenge2Load));
    // Checked with no frame in between, so the sign has to react to the manager's call itself.
    // IsActiveSelf reads the flag's own switch, which means the child is hidden and not merely a
    // parent above it.
    EXPECT_FALSE(flag.GetSceneObject().IsActiveSelf());
    sign.HandleTriggerEnter(player);
    EXPECT_FALSE(record->Challenge2Load) << "one challenge at a time";

    ASSERT_TRUE(manager->UnloadChallenge(sign.Challenge2Load));
    EXPECT_TRUE(flag.GetSceneObject().IsActiveSelf());
    sign.HandleTriggerEnter(player);
    EXPECT_EQ(record->Challenge2Load, sign.Challenge2Load);
}

// A game that begins, loaded or new, after the scene has come in has a challenges manager of its own.
TEST_F(TriggerZones, ASignGoesByTheManagerOfTheGameThatBeganAfterIt) {
    auto& sign = Place<ChallengeTrigger>("ChallengeTrigger",
                                         "G000_HUD: windows/G000_HUD, Challenge2Load: challenges/courses#city-sprint");
    const Transform& flag = game.World().Instantiate("name: Flag", &sign.GetTransform()).GetTransform();
    const auto addon = RozuVeviviv::FindAddon<RozuVeviviv::ChallengesBackendAddon>();
    // Place() has already let the sign run for 0.1 s, so it has met the first manager when this
    // one takes its place. A sign that stayed with the old manager would miss the run started
    // below and leave its flag showing. `manager` has to be read after this call for the same
    // reason.
    addon->SetUpChallengesManager();
    const auto manager = addon->ChallengesMgr;
    Collider& player = Player();

    sign.HandleTriggerEnter(player);
    game.Run(0.1);
    EXPECT_EQ(record->Challenge2Load, sign.Challenge2Load);
    sign.HandleTriggerExit(player);
    ASSERT_TRUE(manager->LoadChallenge(sign.Challenge2Load));
    EXPECT_FALSE(flag.GetSceneObject().IsActiveSelf()) << "hidden while the new game's run goes on";
    ASSERT_TRUE(manager->UnloadChallenge(sign.Challenge2Load));
    EXPECT_TRUE(flag.GetSceneObject().IsActiveSelf());
}

// The car stops on the sign while the offer cannot be made, or is taken away by a run, and does not drive out.
TEST_F(TriggerZones, ACarThatStaysOnTheSignIsOfferedItsChallengeOnceNothingStandsInTheWay) {
    auto& sign = Place<ChallengeTrigger>("ChallengeTrigger",
                                         "G000_HUD: windows/G000_HUD, Challenge2Load: challenges/courses#city-sprint");
    const auto manager = RozuVeviviv::FindAddon<RozuVeviviv::ChallengesBackendAddon>()->ChallengesMgr;
    const auto hud = windows->CurrentWindow()->Cfg();
    const auto runHUD = LoadAsset<RozuVeviviv::WindowConfiguration>("windows/G100_HUD");
    Collider& player = Player();
    // Waits a second after asking, since a navigation needs frames to finish, and checks that the
    // wanted window is the current one.
    const auto goTo = [&](const RozuVeviviv::WindowCfgPtr& window) {
        windows->NavigateTo(window);
        game.Run(1.);
        EXPECT_EQ(windows->CurrentWindow()->Cfg(), window);
    };

    goTo(runHUD);
    // This is the only time the car enters in this test. The offers further down must therefore
    // come from the sign remembering the car and looking again as frames pass.
    sign.HandleTriggerEnter(player);
    game.Run(0.5);
    EXPECT_FALSE(record->Challenge2Load);
    goTo(hud);
    EXPECT_EQ(record->Challenge2Load, sign.Challenge2Load) << "the HUD came back with the car on the sign";
    // The record is emptied while car, HUD and sign stay as they are. A sign that made its offer
    // in every frame would fill it again within the half second.
    record->Clean();
    game.Run(0.5);
    EXPECT_FALSE(record->Challenge2Load) << "offered once";

    // The record is still empty from the clearing above, so the offer found after the run is a new
    // one, made without a second entry.
    ASSERT_TRUE(manager->LoadChallenge(sign.Challenge2Load));
    game.Run(0.5);
    EXPECT_FALSE(record->Challenge2Load);
    ASSERT_TRUE(manager->UnloadChallenge(sign.Challenge2Load));
    game.Run(0.5);
    EXPECT_EQ(record->Challenge2Load, sign.Challenge2Load) << "the run was left with the car on the sign";

    // The same trip to the run HUD and back brought an offer earlier; the exit is the only
    // difference now.
    sign.HandleTriggerExit(player);
    record->Clean();
    goTo(runHUD);
    goTo(hud);
    EXPECT_FALSE(record->Challenge2Load) << "a car that has left is not offered anything";
}

TEST_F(TriggerZones, AnEntryPointCanLoadItsSceneBehindTheLoadingWindow) {
    // The level loader is a child named by the path ./Level, so the entry and its loader come from
    // one document.
    SceneObject& entry = game.World().Instantiate(R"(
components:
  GenericEntryPoint: {SceneToHandle: ./Level, LoadingConfiguration: {class: LoadingWindowViewConfiguration}}
children:
  Level: {components: {WaitForNextLevelName: {WaitForLevelName: empty, LoadLevelAdditive: true}}}
)");
    auto& point = *entry.GetComponent<SceneTools::GenericEntryPoint>();
    game.Run(0.1);
    point.HandleTriggerEnter(Player());
    EXPECT_TRUE(windows->IsLoadingWindowShown());
    // The entry does not start the load itself but passes its loader to the loading window's
    // configuration. Comparing the bare pointers shows that it is the very same loader.
    EXPECT_EQ(point.LoadingConfiguration->NextLevelLoader.Get(), point.SceneToHandle.Get());
    game.Run(2.);
    EXPECT_TRUE(Service<Scenes>().IsLoaded("empty")) << "the loading window starts the load";
}

TEST(WrongVehicleWarnings, NeverMeetACarOfTheRecommendedClass) {
    for (const auto& [car, meets] : {std::pair{CarType::SC01_MAXI5, true}, std::pair{CarType::SUV01_ARENA, false}}) {
        SCOPED_TRACE(EnumName(car));
        // Each car gets a game of its own, so the choice made for one cannot carry over to the
        // other.
        Testing::TestGame game{{.addons = {"addons/balance"},
                                .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                                           {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
        ZEPHONSlot& slot = *Ref(game.User<ZEPHONUser>().CurrentSlot().get());
        // The car has to be chosen before the zone is made: the collider is read right after
        // creation with no frame in between, so the zone decides by the car selected at that
        // moment.
        ASSERT_TRUE(slot.SelectCarByType(car));
        const SceneObject& zone = game.World().Instantiate(
            "components: {BoxCollider: {isTrigger: true}, WrongVehicleWarning: {RecommendedCarClass: OFFROAD}}");
        // A disabled collider takes no part in triggers, so with the SUV, which suits the OFFROAD
        // class, the warning cannot be set off at all.
        EXPECT_EQ(zone.GetComponent<Collider>()->IsEnabled(), meets);
    }
}

TEST_F(TriggerZones, ATunnelIsBlockedWhenItsZoneIsNotOwnedOrUnknown) {
    const std::pair<ZoneType, bool> cases[] = {
        {ZoneType::OFFROAD, false},  // owned from the start
        {ZoneType::OFFROAD_EXPANSION_001, true},
        {ZoneType::INVALID, true},  // no record
    };
    for (const auto& [zone, blocked] : cases) {
        SCOPED_TRACE(EnumName(zone));
        // PositionToSpawnBlocker is the path ".", the tunnel's own object. The position is away
        // from the origin so that a blocker left at its default place would be noticed.
        SceneObject& tunnel =
            game.World().Instantiate(fmt::format("position: [40, 0, 7]\ncomponents: {{InGameTunelBlockadePosition: "
                                                 "{{Location: {{ZoneId: {}}}, PositionToSpawnBlocker: ., "
                                                 "TunelBlockerTemplate: world/parts/tunnel-blocker}}}}",
                                                 EnumName(zone)));
        game.Run(0.1);
        // Tunnels of earlier cases stay in the world, so the search goes only through the children
        // of this one. No blocker gives a null reference, which the comparison below turns into
        // false.
        const auto blocker = tunnel.GetComponentInChildren<InGameTunnelBlocker>();
        ASSERT_EQ(bool(blocker), blocked);
        if (blocker) {
            EXPECT_EQ(blocker->Location.ZoneId, zone);
            // Measured at the blocker's parent, not at the blocker. A parent left at the origin
            // would be about 40.6 away, the length of (40, 0, 7), far beyond the tolerance of
            // 1e-4.
            EXPECT_LT(glm::distance(blocker->GetTransform().Parent()->Position(), tunnel.GetTransform().Position()),
                      1e-4f);
        }
    }
}

}  // namespace
}  // namespace QOR::ZEPHON::Gameplay::ActionPhase
