/*
 * Runs two small challenges through the real manager, from loading through timing to unloading and
 * saving. The test types stand in for the data, reward, screens and helper, and note the
 * framework's calls in one shared list, while an EventLog collects the events. The fixture starts
 * a game from the documents written in Prepare. Most runs go through Drive, which starts the
 * clock, advances the world and ends the run, so the challenge must be loaded beforehand.
 */
#include "engine/runtime/Time.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "tests/fixtures/TestGame.h"

#include <gmock/gmock.h>

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using testing::ElementsAre;

// Adds no fields of its own; it only gives the inherited data a concrete class with a name to be
// saved under.
struct LapData : TimeBasedChallengeData {
    static void DeclareData(DataClass<LapData>& saved) { saved.Extends<TimeBasedChallengeData>("Test Lap Data"); }
};

/// Notes what the framework asks of a challenge's parts, in order.
std::vector<std::string>& Calls() {
    // Lives as long as the process, so entries would leak from one test to the next if the fixture
    // did not clear it.
    static std::vector<std::string> calls;
    return calls;
}

struct Lap : TimeBasedChallenge {
    void ValidateChallengeData() override { Calls().push_back("validate"); }
    std::shared_ptr<RozuVeviviv::ChallengeData> CreateNewChallengeData() override { return MakeData<LapData>(); }
    ENGINE_CLASS(Lap, TimeBasedChallenge)
};

// Pays nothing out. It is here because having a reward decides whether a challenge keeps data, and
// because it receives the time of the run.
struct LapReward : TimeBasedChallengeReward {
    std::shared_ptr<RewardUnlocker> ClaimReward(const std::shared_ptr<RozuVeviviv::ChallengeData>&) override {
        return nullptr;
    }
    ENGINE_CLASS(LapReward, TimeBasedChallengeReward)
};

struct LapScreens : ChallengeUIData {
    void Go2ChallengeHUD() override { Calls().push_back("challenge HUD"); }
    void Go2GameHUD() override { Calls().push_back("game HUD"); }
    ENGINE_CLASS(LapScreens, ChallengeUIData)
};

struct LapHelper : ChallengeHelper {
    // Reads the challenge's name, so the framework has to link the helper to its challenge before
    // it calls this.
    void Initialize() override { Calls().push_back("initialize " + Challenge->ChallengeName); }
    void ResetChallenge() override {}
    ENGINE_CLASS(LapHelper, ChallengeHelper)
};

// The two entries differ on purpose: the first has a reward but no ChallengeID, the second an id
// but no reward.
void Prepare(TestWorld& world) {
    world.Types().Add<LapData, Lap, LapReward, LapScreens, LapHelper>();
    world.AddDocument("test/lap-course", "components: {LapHelper: }");
    world.AddDocument("test/challenges", R"(
class: RozuVeviviv.ChallengesBackendAddonConfig
ChallengesList:
  - {class: Lap, ChallengeName: Harbour lap, ChallengeCategory: {Name: laps}, ChallengeUIData: {class: LapScreens},
     ChallengeTemplate: test/lap-course, ChallengeReward: {class: LapReward}}
  - {class: Lap, ChallengeID: dunes, ChallengeName: Dune lap, ChallengeUIData: {class: LapScreens},
     ChallengeTemplate: test/lap-course}
)");
}

class Challenges : public testing::Test {
protected:
    // The game member is built before this body runs, so calls noted during start-up are dropped
    // as well.
    Challenges() { Calls().clear(); }

    // Looks the addon up on every call, because loading or restarting a game replaces the manager
    // and a stored reference would go stale.
    ChallengesManager& Manager() { return *FindAddon<ChallengesBackendAddon>()->ChallengesMgr; }
    std::shared_ptr<Challenge> Listed(int index) { return Manager().Challenges().at(index); }
    Lap& Harbour() { return dynamic_cast<Lap&>(*Listed(0)); }
    float BestTime() { return dynamic_cast<TimeBasedChallengeData&>(*Harbour().ChallengeData()).BestTime; }

    /// Starts the run at once and drives it for that long at that frame rate.
    void Drive(double seconds, double framesPerSecond = 60.) {
        Harbour().StartChallenge();
        game.World().Run(seconds, 1. / framesPerSecond);
        Harbour().EndChallenge();
    }

    TestGame game{{.addons = {"addons/time", "test/challenges"}, .prepare = Prepare}};
    EventLog log;
};

TEST_F(Challenges, RunOneAtATimeAndReportTheirSteps) {
    ASSERT_THAT(Manager().Challenges(), testing::SizeIs(2));
    // The document gives no ChallengeID here, so the name serves as the id.
    EXPECT_EQ(Listed(0)->ChallengeID, "Harbour lap");
    log.Watch("load", Manager().OnChallengeLoadEvent);
    log.Watch("unload", Manager().OnChallengeUnloadEvent);
    // The listener reads InProgressChallenge, so the exit event must fire while that is still set.
    Manager().OnChallengeExitEvent.AddListener(
        &log, [this] { log.Note("exit while " + Manager().InProgressChallenge->ChallengeName + " runs"); });

    EXPECT_TRUE(Manager().LoadChallenge(Listed(0)));
    EXPECT_TRUE(Manager().IsAnyChallengeActive());
    EXPECT_TRUE(Harbour().ChallengeTemplateInstance);
    EXPECT_EQ(Harbour().ChallengeUIData->Challenge.Get(), &Harbour());
    // Three refusals: a second challenge while one runs, a challenge that is not in the list, and
    // unloading one that is not in progress.
    EXPECT_FALSE(Manager().LoadChallenge(Listed(1)));
    EXPECT_FALSE(Manager().LoadChallenge(std::make_shared<Lap>()));
    EXPECT_FALSE(Manager().UnloadChallenge(Listed(1)));
    EXPECT_EQ(Manager().InProgressChallenge, Listed(0));
    EXPECT_THAT(Calls(), ElementsAre("initialize Harbour lap", "validate", "challenge HUD"));

    // Held separately, so the later check sees the destruction of the object itself and not just a
    // cleared field in the challenge.
    const auto instance = Harbour().ChallengeTemplateInstance;
    Manager().ExitActualChallenge();
    EXPECT_TRUE(game.App().IsLoadingOrSaving());
    game.Settle();
    EXPECT_FALSE(instance);
    EXPECT_FALSE(Manager().IsAnyChallengeActive());
    EXPECT_THAT(log.Take(), ElementsAre("load", "exit while Harbour lap runs", "unload"));

    // With nothing in progress, a second exit must neither start saving nor raise an event.
    Manager().ExitActualChallenge();
    EXPECT_FALSE(game.App().IsLoadingOrSaving());
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(Challenges, OnlyAChallengeWithARewardKeepsData) {
    EXPECT_TRUE(Manager().LoadChallenge(Listed(1)));
    EXPECT_FALSE(Listed(1)->ChallengeData());
    EXPECT_TRUE(Manager().UnloadChallenge(Listed(1)));
    ASSERT_TRUE(Harbour().ChallengeData());
    // A best time of -1 means that no run has been finished yet.
    EXPECT_EQ(BestTime(), -1.f);
    EXPECT_TRUE(game.User().GetAddonData<ChallengesAddonUserData>("Challenges")->GetChallengeData("Harbour lap"));
}

TEST_F(Challenges, TheClockKeepsGameTimeAtAnyFrameRateAndStopsInAPause) {
    Manager().LoadChallenge(Listed(0));
    game.Run(2.);  // Before the start: never counted.
    Harbour().StartChallenge();
    game.World().Run(3., 1. / 30.);
    EXPECT_NEAR(Harbour().ClockTime(), 3.f, 0.051f);
    Engine::Time::SetTimeScale(0.f);
    game.Run(2.);
    EXPECT_NEAR(Harbour().ClockTime(), 3.f, 0.051f);
    Engine::Time::SetTimeScale(1.f);
    game.World().Run(1., 1. / 15.);
    EXPECT_NEAR(Harbour().ClockTime(), 4.f, 0.051f);
    // The clock advances in whole intervals whatever the frame rate, so the quotient has to be
    // close to an integer.
    const float steps = Harbour().ClockTime() / TimeBasedChallenge::TIMER_INTERVAL;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f);
}

TEST_F(Challenges, OnlyAFasterRunIsANewBestAndTheBestIsSaved) {
    log.Watch("best", Harbour().OnNewBestTime);
    log.Watch("finish", Harbour().OnChallengeFinishEvent);
    Manager().LoadChallenge(Listed(0));
    Drive(2.);
    const float first = Harbour().ClockTime();
    EXPECT_EQ(BestTime(), first);
    EXPECT_EQ(dynamic_cast<TimeBasedChallengeReward&>(*Harbour().ChallengeReward).ActualTime, first);
    EXPECT_FALSE(Harbour().IsClockActive());
    Drive(2.);
    Drive(3.);
    // Runs of 2, 2 and 3 seconds: the first sets the best, the equal one and the slower one only
    // finish.
    EXPECT_THAT(log.Take(), ElementsAre("best", "finish", "finish", "finish"));
    Drive(1.5);
    EXPECT_THAT(log.Take(), ElementsAre("best", "finish"));
    Manager().ExitActualChallenge();
    game.Settle();

    game.Restart();
    EXPECT_NEAR(BestTime(), 1.5f, 0.051f);
}

TEST_F(Challenges, EveryGameGetsAManagerOfItsOwn) {
    const auto first = FindAddon<ChallengesBackendAddon>()->ChallengesMgr;
    game.Load();
    const auto second = FindAddon<ChallengesBackendAddon>()->ChallengesMgr;
    EXPECT_NE(first, second);
    // The listed challenges must point to the new manager too, or they would report to the old
    // one.
    EXPECT_EQ(Listed(0)->ChallengesMgr.Get(), second.get());
}

}  // namespace
