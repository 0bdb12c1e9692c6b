/*
 * Runs the ads add-on against a test ad network and compares the exact order of the events a scene
 * would hear. The fixture connects the event lists of a proxy component, and the network's own
 * banner loading, to one log; a test makes a request, lets game time pass and takes the log, which
 * empties it for the next step. Videos, interstitials and banners have their own rules for reward,
 * spacing and reuse. Time matters throughout, since the spacing of interstitials is counted over
 * minutes.
 */
#include "engine/platform/Device.h"
#include "services/ads/AdWindowActions.h"
#include "services/ads/IronSourceAddons.h"
#include "standins/ads/TestAdNetwork.h"
#include "tests/services/ServicesGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Standins::TestAdNetwork;
using testing::ElementsAre;
using enum BannerPlacement;

// Looked up on every call, so that tests which restart the game do not hold on to an add-on of the
// run before. The result is dereferenced unchecked and needs a running game.
IronSourceRevenueAdsAddon& Addon() {
    return *IronSourceRevenueAdsAddon::Find();
}
TestAdNetwork& Network() {
    return *Engine::FindFirst<TestAdNetwork>();
}

struct Ads : testing::Test {
    Ads() {
        // Through a proxy, as a scene would hear them.
        auto& events = Engine::SceneObject::Create("Proxy").AddComponent<RevenueAdsAddonProxy>();
        log.Watch("video", events.OnIncentivizedAdInDisplayEvent);
        log.Watch("mute", events.OnIncentivizedAdAudioMuteRequestEvent);
        log.Watch("reward", events.OnIncentivizedAdShouldGiveRewardEvent);
        log.Watch("nothing", events.OnIncentivizedAdNothing2ShowEvent);
        log.Watch("interstitial", events.OnInterstitialAdInDisplayEvent);
        log.Watch("quiet", events.OnInterstitialAdAudioMuteRequestEvent);
        log.Watch("banner", events.OnBannerAdInDisplayEvent);
        // Heard from the network and not from the proxy: it tells a newly loaded banner apart from
        // an old one that is shown again.
        log.Watch("loaded", Network().OnBannerLoaded);
    }

    // Coarse frames of a quarter second keep the long waits cheap: 280 s take 1120 frames.
    void Wait(double seconds) { game.World().Run(seconds, 0.25); }

    /// Takes five seconds.
    bool SeesAnInterstitial() {
        // Fetches, waits one second and only then asks to show, so an ad that is missing was held
        // back and not merely late. The log is emptied in between to leave just the events of the
        // showing. Either nothing happens or the full sequence of four does; a part of it fails
        // the test.
        Free2PlayInterestitialWindowAction fetch;
        fetch.FetchInterestitial = true;
        fetch.DoAction();
        Wait(1);
        log.Take();
        Addon().RequestShowInterstitialAd("");
        Wait(4);
        const std::vector<std::string> events = log.Take();
        if (!events.empty())
            EXPECT_THAT(events, ElementsAre("quiet True", "interstitial True", "interstitial False", "quiet False"));
        return !events.empty();
    }

    // Comes before the log because the constructor needs a running game to find the network and
    // create the proxy.
    ServicesGame game;
    EventLog log;
};

TEST_F(Ads, AVideoIsRewardedOnlyWhenItIsWatchedToItsEnd) {
    EXPECT_TRUE(Addon().RequestShowIncentivizedAd("chest"));
    EXPECT_FALSE(Addon().RequestShowIncentivizedAd("chest"));
    // With game time stopped, the video still has to run to its end and give its reward.
    Engine::Time::SetTimeScale(0.f);
    Wait(6);
    EXPECT_THAT(log.Take(), ElementsAre("video True", "mute True", "mute False", "reward True chest", "video False"));

    EXPECT_TRUE(Addon().RequestShowIncentivizedAd("chest"));
    Wait(1);
    EXPECT_FALSE(Addon().CanShowVideo());
    // Closed after one second: the same events as before except the reward.
    game.Tap("CloseAd");
    EXPECT_THAT(log.Take(), ElementsAre("video True", "mute True", "mute False", "video False"));
    EXPECT_TRUE(Addon().CanShowVideo());
}

TEST_F(Ads, WithoutAdsOrANetworkThereIsNothingToShow) {
    // Each condition is switched off alone and restored afterwards, so either one has to be enough
    // to leave nothing to show. The pointers let one loop body serve both.
    for (bool* condition : {&Network().hasAds, &Engine::Service<Engine::Device>().IsInternetReachable}) {
        *condition = false;
        Wait(1);
        Addon().RequestShowIncentivizedAd("");
        Wait(1);
        EXPECT_THAT(log.Take(), ElementsAre("nothing Incentivized Ad not ready"));
        *condition = true;
    }
}

TEST_F(Ads, InterstitialsComeOnAGridThatAVideoRestarts) {
    // Each look takes 5 s and asks one second in. So the requests fall at 281 s (no), 551 s (yes),
    // 556 s (no) and, after the load and 45 s more, 606 s (yes). The last comes only 55 s after
    // the one shown, so the spacing cannot be counted from the last showing; the answers fit slots
    // that open at 300 and 600 s.
    Wait(280);
    EXPECT_FALSE(SeesAnInterstitial());
    Wait(265);
    EXPECT_TRUE(SeesAnInterstitial()) << "at 550 s";
    EXPECT_FALSE(SeesAnInterstitial());
    game.Load();
    Wait(45);
    EXPECT_TRUE(SeesAnInterstitial()) << "at 605 s";

    // The clock stands at 860 s when the video is asked for. The next request comes 291 s later
    // and is refused, and the one after that 306 s later and is granted. Without the restart a
    // slot at 900 s would have let the first of them through.
    Wait(250);
    Addon().RequestShowIncentivizedAd("");
    Wait(290);
    EXPECT_FALSE(SeesAnInterstitial());
    Wait(10);
    EXPECT_TRUE(SeesAnInterstitial());
}

TEST_F(Ads, WhoeverHasPaidSeesVideosButNoInterstitials) {
    game.Buy("no-ads");
    Addon().RequestShowIncentivizedAd("");
    // Longer than the time after which an interstitial would be due, so the refusal below comes
    // from the purchase and not from the spacing.
    Wait(310);
    EXPECT_THAT(log.Take(), testing::Contains("reward True Default"));
    EXPECT_FALSE(SeesAnInterstitial());

    game.Restart();
    Wait(310);
    // The log was connected to objects of the game before the restart, so this asks for the return
    // value instead. The refusal shows that the purchase was kept.
    EXPECT_FALSE(Addon().RequestShowInterstitialAd(""));
}

TEST_F(Ads, ABannerIsReusedUntilItIsRefreshedOrItsTokenChanges) {
    // Hides, checks, shows and checks again, then returns the events of the round. "loaded" among
    // them means that a banner was fetched anew.
    const auto hideAndShow = [this](bool refresh, const std::string& token) {
        Addon().RequestHideBannerAd(refresh, TOP, "");
        Wait(1);
        EXPECT_FALSE(game.CanTap("TestBanner"));
        Addon().RequestShowBannerAd(TOP, token);
        Wait(1);
        EXPECT_TRUE(game.CanTap("TestBanner"));
        return log.Take();
    };
    // Nothing is on show yet, so hiding is silent and the list has no "banner False".
    EXPECT_THAT(hideAndShow(false, ""), ElementsAre("loaded", "banner True"));
    EXPECT_THAT(hideAndShow(false, ""), ElementsAre("banner False", "banner True"));
    EXPECT_THAT(hideAndShow(true, ""), ElementsAre("banner False", "loaded", "banner True"));
    EXPECT_THAT(hideAndShow(false, "garage"), ElementsAre("banner False", "loaded", "banner True"));
    EXPECT_EQ(Addon().CurrentBannerToken(), "garage");
}

TEST_F(Ads, AWindowActionThatHidesAndShowsTakesTurnsAtEach) {
    Free2PlayBannerWindowAction action;
    // With both hiding and showing asked for, the state at the time decides: no banner gives one,
    // a shown one goes, and the third call brings it back.
    action.HideBanner = action.FetchBanner = action.ShowBanner = true;
    for (const bool isShown : {true, false, true}) {
        action.DoAction();
        Wait(1);
        EXPECT_EQ(game.CanTap("TestBanner"), isShown);
    }
}

TEST_F(Ads, EachPlatformUsesItsOwnKey) {
    EXPECT_EQ(Network().AppKey(), "robot");
    // Stops at an early stage, because the platform has to be set before the ads start up and pick
    // their key.
    game.Restart(TestGame::Stage::Created);
    Engine::Service<Engine::Device>().Platform = Engine::RuntimePlatform::IPhone;
    game.RunTo(TestGame::Stage::Ready);
    EXPECT_EQ(Network().AppKey(), "fruit");
}

}  // namespace
