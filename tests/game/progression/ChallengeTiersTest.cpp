/*
 * Exercises a checkpoint challenge whose reward depends on time tiers, using the real manager and
 * saved claims. Documents describe the course and the tier table. Finish hands a time straight to
 * the reward to test payouts, while the checkpoint test drives the triggers by hand and lets the
 * clock supply the time. A separate group feeds broken tables to the loader. The last fixture adds
 * a city scene with a car, to check where loading and unloading a challenge put it.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/zones/CarLoader.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "game/progression/rewards/RewardItem.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "tests/fixtures/GameContent.h"
#include "tests/fixtures/TestGame.h"

#include <gmock/gmock.h>

namespace ChallengeTiersTest {

using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::Gameplay::Challenges;
using namespace RozuVeviviv;
using namespace Testing;
using testing::ElementsAre;
using testing::Pair;

/// The run's screens are another matter: here they only note that they were asked for.
struct Screens : ChallengeUIData {
    // Goes up for the challenge HUD and down for the game HUD: 1 while a challenge is loaded, 0
    // after a balanced exit. A repeated or missing call shows as another number.
    int shown = 0;
    void Go2ChallengeHUD() override { ++shown; }
    void Go2GameHUD() override { --shown; }
    ENGINE_CLASS(Screens, ChallengeUIData)
};

// The course names its points by relative child paths, and the checkpoint and goal templates by
// document. The 90 degree turn of Start is what the car's heading is compared with later.
void Prepare(TestWorld& world) {
    world.Types().Add<Screens>();
    world.AddDocument("test/gate", "components: {ZEPHON_ChallengeCheckpointObject: , BoxCollider: {isTrigger: true}}");
    world.AddDocument("test/finish", "components: {ZEPHON_ChallengeGoalObject: , BoxCollider: {isTrigger: true}}");
    world.AddDocument("test/course", R"(
components:
  ZEPHON_CheckpointChallengeHelper:
    StartPosition: ./Start
    CheckpointPositions: [./One, ./Two]
    GoalPosition: ./Goal
    CheckpointTemplate: test/gate
    GoalTemplate: test/finish
children:
  Start: {position: [0, 0, 0], rotation: [0, 90, 0]}
  One: {position: [0, 0, 100]}
  Two: {position: [50, 0, 150]}
  Goal: {position: [50, 0, 300]}
)");
    // Tier 1 is the fastest and pays the most: up to 30 s, then 40 s for tier 2 and 50 s for tier
    // 3. Tier 0 has no time limit and pays 50 for taking part.
    world.AddDocument("test/challenges", R"(
class: RozuVeviviv.ChallengesBackendAddonConfig
ChallengesList:
  - class: ZEPHON_CheckpointChallenge
    ChallengeName: Harbour sprint
    ChallengeCategory: {class: ZEPHON_ChallengeType, Name: sprint}
    ChallengeUIData: {class: Screens}
    ChallengeTemplate: test/course
    ChallengeReward:
      class: ZEPHON_TimeTiersChallengeReward
      TimedRewards:
        - {RewardTier: 0, RequiredTime: 0, Reward: {class: ZEPHON_CurrencyChallengeRewardItem, SoftCurrencyQuantity: 50}}
        - {RewardTier: 1, RequiredTime: 30, Reward: {class: ZEPHON_CurrencyChallengeRewardItem, HardCurrencyQuantity: 5, SoftCurrencyQuantity: 400}}
        - {RewardTier: 2, RequiredTime: 40, Reward: {class: ZEPHON_CurrencyChallengeRewardItem, SoftCurrencyQuantity: 200}}
        - {RewardTier: 3, RequiredTime: 50, Reward: {class: ZEPHON_CurrencyChallengeRewardItem, SoftCurrencyQuantity: 100}}
)");
}

/// The kinds and amounts of a box, in order: "Hard 5".
std::vector<std::string> Contents(const RewardUnlocker& unlocker) {
    // Each currency item gives one string, even with a quantity of zero, which is why the expected
    // lists contain "Hard 0". The reference casts throw if the box or an item is of another type.
    std::vector<std::string> contents;
    for (const auto& item : dynamic_cast<const RewardItemMisteryBox&>(*unlocker.Reward).Rewards) {
        const auto& currency = dynamic_cast<const RewardItemCurrency&>(*item);
        contents.push_back(currency.CurrencyName() + " " + std::to_string(currency.Quantity));
    }
    return contents;
}

class ChallengeTiers : public testing::Test {
protected:
    // Fetched from the current manager at every call, so it still finds the right object after a
    // restart.
    ZEPHON_CheckpointChallenge& Sprint() {
        return dynamic_cast<ZEPHON_CheckpointChallenge&>(*CurrentChallengesManager()->Challenges().at(0));
    }
    ZEPHON_TimeTiersChallengeReward& Tiers() { return *Sprint().ZEPHONTimeTiersChallengeReward(); }
    ZEPHON_TimeTiersChallengeData& Data() { return *Sprint().ZEPHONTimeTiersChallengeData(); }
    ZEPHON_CheckpointChallengeHelper& Helper() {
        return dynamic_cast<ZEPHON_CheckpointChallengeHelper&>(*Sprint().ChallengeHelper);
    }

    /// What a run of that time pays, judged as the HUD does: the summary first, then the claim.
    std::vector<std::string> Finish(float seconds) {
        // Claiming marks the tiers as paid, so a summary taken after GiveReward would no longer
        // show what this run earned. The results are worked out from that summary and also have to
        // come before the claim. No clock runs here; the time is simply set.
        Tiers().SetTime(seconds);
        summary = Sprint().ActualRewardQuantitySummary();
        results = Sprint().AnalyticsRewardResults(summary.RewardsUnlocked);
        return Contents(*Sprint().GiveReward());
    }

    // The scene list includes "base", which the car tests load, and the layers include "Player",
    // which their ray excludes by name.
    TestGame game{
        {.addons = {"addons/time", "test/challenges"},
         .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"}, {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
         .prepare = Prepare,
         .project = "{scenes: [boot, empty, base], layers: [Default, UI, Player, Traffic Cars, Ground, "
                    "Props, Triggers, VisibleInMiniMap, Preview]}"}};
    // Both keep the outcome of the latest Finish for the test to inspect, and the next call
    // overwrites them.
    ZEPHON_RewardSummary summary;
    std::array<ChallengeRewardResultType, TIER_COUNT> results{};
};

TEST_F(ChallengeTiers, EachTierPaysOnceAndThenOnlyTheParticipationRewardIsLeft) {
    ASSERT_TRUE(CurrentChallengesManager()->LoadChallenge(CurrentChallengesManager()->Challenges().at(0)));
    EXPECT_THAT(Data().ClaimedRewards, ElementsAre(Pair(0, false), Pair(1, false), Pair(2, false), Pair(3, false)));
    // The 700 is 400 + 200 + 100. The 50 for taking part is left out as long as a timed tier can
    // still be won.
    EXPECT_THAT(Sprint().BestPossibleRewardQuantitySummary().RewardsQuantity,
                ElementsAre(Pair(ItemType::HARD_CURRENCY, 5u), Pair(ItemType::SOFT_CURRENCY, 700u)));

    using enum ChallengeRewardResultType;
    // Just 0.05 s over the last limit, so only tier 0 pays.
    EXPECT_THAT(Finish(50.05f), ElementsAre("Hard 0", "Soft 50")) << "slower than bronze";
    // The results are indexed by tier number, so the first element is the participation reward and
    // the last is the 50 s tier.
    EXPECT_THAT(results, ElementsAre(OBTAINED_WAS_LOCKED, NOT_OBTAINED_WAS_LOCKED, NOT_OBTAINED_WAS_LOCKED,
                                     NOT_OBTAINED_WAS_LOCKED));
    // The limit is inclusive: a time equal to it still earns the tier.
    EXPECT_THAT(Finish(50.f), ElementsAre("Hard 0", "Soft 100")) << "exactly the bronze time";
    // 45 s meets only the 50 s limit, and that tier was paid by the run before, so the payout
    // falls back to tier 0.
    EXPECT_THAT(Finish(45.f), ElementsAre("Hard 0", "Soft 50")) << "bronze was paid before";
    EXPECT_THAT(results, ElementsAre(OBTAINED_WAS_LOCKED, NOT_OBTAINED_WAS_LOCKED, NOT_OBTAINED_WAS_LOCKED,
                                     NOT_OBTAINED_WAS_UNLOCKED));
    // 12 s is within all three limits. The 50 s tier is already spent, so tiers 1 and 2 pay
    // together, 400 + 200 = 600 soft, and tier 0 adds nothing because a timed tier was won.
    EXPECT_THAT(Finish(12.f), ElementsAre("Hard 5", "Soft 400", "Hard 0", "Soft 200"));
    EXPECT_THAT(summary.RewardsQuantity,
                ElementsAre(Pair(ItemType::HARD_CURRENCY, 5u), Pair(ItemType::SOFT_CURRENCY, 600u)));
    EXPECT_THAT(results, ElementsAre(NOT_OBTAINED_WAS_LOCKED, OBTAINED_WAS_LOCKED, OBTAINED_WAS_LOCKED,
                                     NOT_OBTAINED_WAS_UNLOCKED));
    EXPECT_THAT(Finish(1.f), ElementsAre("Hard 0", "Soft 50"));
    // Tier 0 stays false although it has paid three times; that is what lets it pay again after
    // every run that wins no new tier.
    EXPECT_THAT(Data().ClaimedRewards, ElementsAre(Pair(0, false), Pair(1, true), Pair(2, true), Pair(3, true)));
    // With every timed tier spent, tier 0 is what remains. It comes last in this list, after the
    // timed tiers, so code must not take the position for the tier number.
    EXPECT_THAT(Sprint().BestPossibleRewardQuantitySummary().RewardsUnlocked,
                ElementsAre(Pair(1, false), Pair(2, false), Pair(3, false), Pair(0, true)));

    // No new time is set, so this claim is judged with the 1 s of the last Finish and gives the
    // participation box again.
    const auto box = Sprint().GiveReward();
    EXPECT_EQ(box->Reward->UnLockedWith, RewardItem::UnlockType::VIDEO_DOUBLE_MULTIPLIER);
    EXPECT_TRUE(box->CanBeClaim());
}

TEST_F(ChallengeTiers, AFirstRunAtTheGoldTimePaysEveryTierInOneBox) {
    CurrentChallengesManager()->LoadChallenge(CurrentChallengesManager()->Challenges().at(0));
    // Exactly 30 s on fresh data wins tiers 1, 2 and 3 at once. The box lists them in tier order,
    // with hard currency before soft in each.
    EXPECT_THAT(Finish(30.f), ElementsAre("Hard 5", "Soft 400", "Hard 0", "Soft 200", "Hard 0", "Soft 100"));
    // This looks for an exact limit and does not judge a run: 40 gives tier 2, but 41 gives 0 even
    // though a 41 s run would earn tier 3.
    EXPECT_EQ(Tiers().GetTierByRequiredTime(40.f), 2);
    EXPECT_EQ(Tiers().GetTierByRequiredTime(41.f), 0);
    // Tier 4 is one past the table. The queries answer with -1 or false instead of failing.
    EXPECT_EQ(Tiers().GetRequiredTimeForTier(4), -1.f);
    EXPECT_FALSE(Data().SetRewardClaimedByTier(4));
    EXPECT_FALSE(Data().IsRewardClaimedByTier(4));
}

TEST_F(ChallengeTiers, AChangedTierTableMakesEveryTierClaimableAgainButKeepsTheBestTime) {
    auto& manager = *CurrentChallengesManager();
    manager.LoadChallenge(manager.Challenges().at(0));
    Finish(10.f);
    // Finish bypasses the clock, so the best time has to be written by hand to have something to
    // carry over.
    Data().BestTime = 10.f;
    manager.ExitActualChallenge();
    // Lets the work started by the exit complete before the restart reads the user's data back.
    game.Settle();

    game.Restart();
    // The saved claims cover four tiers and the table now has three. Loading must replace them
    // with three unclaimed entries, so the table has to shrink before the load.
    Tiers().TimedRewards.pop_back();
    CurrentChallengesManager()->LoadChallenge(CurrentChallengesManager()->Challenges().at(0));
    EXPECT_THAT(Data().ClaimedRewards, ElementsAre(Pair(0, false), Pair(1, false), Pair(2, false)));
    EXPECT_EQ(Data().BestTime, 10.f);
}

TEST_F(ChallengeTiers, ARunFollowsTheCheckpointsInOrderToTheGoal) {
    auto& manager = *CurrentChallengesManager();
    ASSERT_TRUE(manager.LoadChallenge(manager.Challenges().at(0)));
    EXPECT_EQ(dynamic_cast<Screens&>(*Sprint().ChallengeUIData).shown, 1);
    auto& helper = Helper();
    // A bare box is enough to play the car, because the test passes it to the trigger handlers
    // itself and nothing has to drive through the gates.
    Engine::Collider& car =
        *game.World().Instantiate("components: {BoxCollider: }").GetComponent<Engine::BoxCollider>();
    EventLog log;
    // The checkpoint and goal objects belong to the loaded course, so they can be watched only
    // after LoadChallenge.
    log.Watch("checkpoint", helper.GetCheckpointObject()->OnCheckpointReachedEvent);
    log.Watch("goal", helper.GetGoalObject()->OnGoalReachedEvent);
    log.Watch("action fx", helper.OnActionFXEvent);
    log.Watch("finish", Sprint().OnChallengeFinishEvent);

    EXPECT_EQ(helper.TargetPosition(), (Engine::Vec3{0, 0, 100}));
    EXPECT_TRUE(helper.GetCheckpointObject()->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(helper.GetGoalObject()->GetSceneObject().IsActiveSelf());
    Sprint().StartChallenge();
    game.Run(20.);
    helper.GetCheckpointObject()->HandleTriggerEnter(car);
    // Were this second call counted, ActualCheckpoint would be 2 and the second checkpoint would
    // be skipped.
    helper.GetCheckpointObject()->HandleTriggerEnter(car);  // The same pass, within 0.1 s.
    EXPECT_EQ(helper.ActualCheckpoint, 1);
    // The checkpoint object is still active and the target has moved on to point Two.
    EXPECT_EQ(helper.TargetPosition(), (Engine::Vec3{50, 0, 150}));
    game.Run(10.);
    helper.GetCheckpointObject()->HandleTriggerEnter(car);
    // After the last checkpoint the two objects swap: the checkpoint is switched off, the goal is
    // switched on and becomes the target.
    EXPECT_FALSE(helper.GetCheckpointObject()->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(helper.GetGoalObject()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(helper.TargetPosition(), (Engine::Vec3{50, 0, 300}));
    helper.GetGoalObject()->HandleTriggerEnter(car);
    // "finish" comes before "goal", so the challenge has already ended by the time this listener
    // hears of the goal.
    EXPECT_THAT(log.Take(), ElementsAre("action fx", "checkpoint", "action fx", "checkpoint", "action fx", "checkpoint",
                                        "finish", "goal"));
    EXPECT_FALSE(Sprint().IsClockActive());
    // 20 s before the first checkpoint and 10 s after it make 30 s; the handlers themselves take
    // no game time.
    EXPECT_NEAR(Tiers().ActualTime, 30.f, 0.06f);
    EXPECT_NEAR(Data().BestTime, Tiers().ActualTime, 1e-6f);

    const auto instance = Sprint().ChallengeTemplateInstance;
    manager.ExitActualChallenge();
    game.Settle();
    EXPECT_FALSE(instance);
    EXPECT_EQ(dynamic_cast<Screens&>(*Sprint().ChallengeUIData).shown, 0);
}

// Needs no running game, since a bad table must already fail while the asset loads.
TEST(ChallengeTierTables, ATableThatTheRunCouldNotJudgeIsRefused) {
    TestWorld world{GameContent()};
    // Doubled braces are literal ones in a format string: tier(1, 30) yields an entry that starts
    // with {RewardTier: 1, RequiredTime: 30.
    const auto tier = [](int number, int time) {
        return fmt::format(
            "{{RewardTier: {}, RequiredTime: {}, Reward: {{class: ZEPHON_CurrencyChallengeRewardItem}}}}", number,
            time);
    };
    // Each table breaks one rule: tier 0 missing, given twice or given a time, two tiers with the
    // same limit of 30, a fifth tier, and an entry without a reward.
    const std::pair<std::string, std::string> cases[] = {
        {tier(1, 30), "tier 0 needs exactly one entry"},
        {tier(0, 0) + ", " + tier(0, 0), "tier 0 needs exactly one entry"},
        {tier(0, 5) + ", " + tier(1, 30), "the participation tier must not ask for a time"},
        {tier(0, 0) + ", " + tier(1, 30) + ", " + tier(2, 30), "tier 2 must allow more time than tier 1"},
        {tier(0, 0) + ", " + tier(1, 30) + ", " + tier(2, 40) + ", " + tier(3, 50) + ", " + tier(4, 60),
         "it has 5 tiers, and at most 4 fit"},
        {"{RewardTier: 0, RequiredTime: 0}", "tier 0 has no reward"},
    };
    int document = 0;
    for (const auto& [tiers, message] : cases) {
        // Every case gets a path of its own, test/tiers1 and onwards, so no load can be answered
        // with the document of an earlier case.
        const std::string path = fmt::format("test/tiers{}", ++document);
        world.AddDocument(path, "{class: ZEPHON_TimeTiersChallengeReward, TimedRewards: [" + tiers + "]}");
        EXPECT_THAT([&] { Engine::LoadAsset<ZEPHON_TimeTiersChallengeReward>(path); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)))
            << tiers;
    }
}

/// A drive in the city with the starter car, for the challenge to take the car to its start and back.
class ChallengeCar : public ChallengeTiers {
protected:
    // The base fixture has already started the game, so the scene document can be added and loaded
    // here. The short run gives the loader time to produce the car before it is looked up.
    ChallengeCar() {
        game.World().AddDocument("base", R"(
children:
  DrivingCamera: {from: driving/camera}
  City:
    position: [10, 0, -20]
    components:
      SpawnLocationBehaviour: {Location: {ZoneId: CITY}}
  Loader:
    position: [-40, 0, 60]
    components:
      CarLoader:
        VCTCameraTarget: ../DrivingCamera
        AvailableCars: {Cars: [{CarType: SC01_MAXI5, ActionTemplate: cars/amplet/driving}]}
        SpawnLocations: [../City]
)");
        Engine::Service<Engine::Scenes>().Load("base");
        game.Run(0.1);
        car = &Engine::FindFirst<VCT_CarControllerV3>()->GetTransform();
    }

    // Drops the height, so a car that settles on its wheels does not affect the distances.
    Engine::Vec2 Ground(const Engine::Transform& transform) const {
        return {transform.Position().x, transform.Position().z};
    }

    Engine::Ref<Engine::Transform> car;
};

TEST_F(ChallengeCar, LoadingTakesThePlayersCarToTheStartAndUnloadingBringsItBack) {
    ASSERT_TRUE(car);
    // Has to be read before the load, which moves the car.
    const Engine::Vec2 before = Ground(*car);
    auto& manager = *CurrentChallengesManager();
    ASSERT_TRUE(manager.LoadChallenge(manager.Challenges().at(0)));
    // Start lies at the origin of the course and is turned by 90 degrees, so the car must match
    // both.
    EXPECT_LT(glm::distance(Ground(*car), Engine::Vec2{0.f, 0.f}), 0.5f);
    EXPECT_NEAR(car->EulerAngles().y, 90.f, 0.5f);
    // The zone comes from the City spawn location in the fixture's scene.
    EXPECT_EQ(Helper().StartZone, ZoneType::CITY);
    EXPECT_LT(glm::distance(Engine::Vec2{Helper().OriginalPlayerPosition.x, Helper().OriginalPlayerPosition.z}, before),
              0.5f);
    // Time passes at the start line, so the return has to rely on the position remembered at
    // loading.
    game.Run(3.);
    ASSERT_TRUE(manager.UnloadChallenge(manager.Challenges().at(0)));
    EXPECT_LT(glm::distance(Ground(*car), before), 0.5f);
}

TEST_F(ChallengeCar, TheCarComesBackFacingAnOpenWayAndNotTheWallItStoppedAt) {
    ASSERT_TRUE(car);
    const Engine::Vec3 place = car->Position(), ahead = car->Forward();
    const float heading = car->EulerAngles().y;
    auto& manager = *CurrentChallengesManager();
    // Measures the open distance in front of the car, at most 40. The ray starts one unit up and
    // skips the Player layer, so that the car does not block its own view.
    const auto freeAhead = [&] {
        const auto hit = Engine::Physics::Raycast(car->Position() + Engine::Vec3{0, 1, 0}, car->Forward(), 40.f,
                                                  ~Engine::LayerMask::Named({"Player"}));
        return hit ? hit->distance : 40.f;
    };

    // With the way open it comes back as it was.
    ASSERT_TRUE(manager.LoadChallenge(manager.Challenges().at(0)));
    game.Run(1.);
    ASSERT_TRUE(manager.UnloadChallenge(manager.Challenges().at(0)));
    game.Run(0.5);
    EXPECT_NEAR(car->EulerAngles().y, heading, 1.f);

    // A wall a metre before its nose, as a building beside a challenge's sign would stand.
    game.World().Instantiate(fmt::format("{{position: [{}, 1, {}], rotation: [0, {}, 0], components: {{BoxCollider: "
                                         "{{size: [30, 6, 1]}}}}}}",
                                         place.x + ahead.x * 3.5f, place.z + ahead.z * 3.5f, heading));
    game.Run(0.1);
    ASSERT_TRUE(manager.LoadChallenge(manager.Challenges().at(0)));
    game.Run(1.);
    ASSERT_TRUE(manager.UnloadChallenge(manager.Challenges().at(0)));
    game.Run(0.5);
    EXPECT_LT(glm::distance(Ground(*car), Engine::Vec2{place.x, place.z}), 0.5f);
    // Facing the old way the ray would stop after about 3, so 20 is reached only if the car was
    // turned, while the check above holds it to the same place.
    EXPECT_GE(freeAhead(), 20.f);
}

}  // namespace ChallengeTiersTest
