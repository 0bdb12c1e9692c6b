/*
 * Buys items in the game's store and checks what the wallet, the car and the events show
 * afterwards. The fixture finds items by product name, buys them as a player would, and writes
 * sales, refusals and shortages as short strings into one log. A typical test buys, compares
 * balances with fixed numbers, then takes the log to prove which events came and in what order.
 * The video tests also use the ads addon, whose reward and sound events decide whether coins are
 * paid, so the time that runs between their steps matters.
 */
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/store/ZEPHONStoreItems.h"
#include "services/ads/IronSourceAddons.h"
#include "services/purchases/RevenueInAppBackendAddon.h"
#include "tests/game/progression/ProgressionGame.h"

#include <gmock/gmock.h>

namespace StoreItemsTest {

using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::Gameplay::Revenue;
using namespace RozuVeviviv;
using namespace Testing;
using nlohmann::json;
using testing::ElementsAre;

class Store : public testing::Test {
protected:
    // Watching starts before a test can buy anything, so the log holds each sale from the first
    // one on. An event's arguments follow its word, as in "short of Hard 85".
    Store() {
        log.Watch("sold", Purchases().Config().OnInAppPurchaseSuccessEvent);
        log.Watch("failed", Purchases().Config().OnInAppPurchaseFailEvent);
        log.Watch("short of", game.Wallet().OnShortOnCurrencyEvent);
    }

    RevenueInAppBackendAddon& Purchases() { return *FindAddon<RevenueInAppBackendAddon>(); }
    std::shared_ptr<InAppPurchaseItem> Item(const std::string& name) {
        return Purchases().Config().InAppPurchaseCatalog->Find(name);
    }
    /// As a shop button does; a store purchase is confirmed in the store's dialog.
    void Buy(const std::string& name) {
        // Time passes before the purchase, so an item bought right after another one does not meet
        // the answer to the first still pending.
        game.Run(TestGame::AnswerSeconds);
        Purchases().BuyProductID(Item(name));
        if (Item(name)->PurchaseWithRealMoney())
            game.Tap("ConfirmPurchase");
    }
    // The order is fixed for the tests: hard currency, soft currency, blueprints. A new game reads
    // 50, 1000, 0.
    std::vector<std::uint32_t> Amounts() {
        return {game.Amount("Hard"), game.Amount("Soft"), game.Amount("BluePrint SC04_SUPERWASP")};
    }
    RevenueAdsAddonConfig& Ads() { return IronSourceRevenueAdsAddon::Find()->Config(); }

    ProgressionGame game;
    EventLog log;
};

// Gold pack 2 adds 200 hard currency (50 to 250). The bundle then adds 90 more, 25000 soft
// currency and 40 blueprints, which gives 340, 26000 and 40.
TEST_F(Store, PacksAndTheBundleGrantWhatTheBalanceDataSays) {
    ASSERT_THAT(Amounts(), ElementsAre(50u, 1000u, 0u));
    Buy("zephon.gold.2");
    EXPECT_THAT(Amounts(), ElementsAre(250u, 1000u, 0u));
    EXPECT_EQ(Item("zephon.gold.4")->QuantityDisplay(), Engine::ToString(1000u, "N0"));

    const auto bundle = std::dynamic_pointer_cast<StarterPackInAppPurchaseItem>(Item("zephon.starter"));
    auto& offers = *RevenueInAppAddonUserData::Current();
    ASSERT_GT(offers.GetLimitedTimeOffer(*bundle), Engine::DateTime::UtcNow());
    Buy("zephon.starter");
    EXPECT_THAT(Amounts(), ElementsAre(340u, 26000u, 40u));
    // Buying the bundle must end its offer: the time limit, still ahead before the purchase, may
    // no longer lie in the future, and no last chance may follow.
    EXPECT_LE(offers.GetLimitedTimeOffer(*bundle), Engine::DateTime::UtcNow());
    EXPECT_FALSE(offers.CanOfferLastChance(*bundle));
    EXPECT_THAT(log.Take(), ElementsAre("sold", "sold"));
}

// Coin pack 1 takes 25 hard and pays 2500 soft. Pack 3 costs 110 with 25 left, so 85 are missing:
// the shortage is reported first, then the failure, and neither balance moves.
TEST_F(Store, CoinsForGoldAreRefusedWithoutEnoughGold) {
    Buy("zephon.coins.1");
    EXPECT_THAT(Amounts(), ElementsAre(25u, 3500u, 0u));
    EXPECT_EQ(game.LastEvent("sc_bought"), json::parse(R"({"currency_pack": "zephon.coins.1", "hc_quantity": "25"})"));
    EXPECT_EQ(Item("zephon.coins.3")->PriceDisplay(), "110");

    Buy("zephon.coins.3");
    EXPECT_THAT(Amounts(), ElementsAre(25u, 3500u, 0u));
    EXPECT_THAT(game.Events("sc_bought"), testing::SizeIs(1));
    EXPECT_THAT(log.Take(), ElementsAre("sold", "short of Hard 85", "failed PurchasingUnavailable"));
}

TEST_F(Store, APaintIsPaidForOnce) {
    auto& car = *game.Slot().CurrentCarData();
    car.OwnedColors.assign(8, false);  // As the car catalogue leaves a car that has only its stock paint.
    ASSERT_TRUE(car.CanPurchaseColor(CarColorType::YELLOW));
    Buy("zephon.paint.yellow");
    EXPECT_EQ(game.Amount("Soft"), 500u);
    // Ownership is what blocks the second purchase. The 500 soft currency still held would cover
    // the same price again, so a refusal for lack of money is ruled out.
    EXPECT_FALSE(car.CanPurchaseColor(CarColorType::YELLOW));
    Buy("zephon.paint.yellow");
    EXPECT_EQ(game.Amount("Soft"), 500u);
    EXPECT_THAT(log.Take(), ElementsAre("sold", "failed PurchasingUnavailable"));
}

// GivePurchase is called directly here, past the shop's own checks, so each item has to refuse by
// itself by returning false before it touches a balance.
TEST_F(Store, AnItemWithoutItsBalanceRecordOrCurrencyGrantsNothingAndSpendsNothing) {
    std::vector<std::shared_ptr<InAppPurchaseItem>> items;
    items.push_back(std::make_shared<TweakableHardCurrencyInAppPurchaseItem>());
    auto coins = std::make_shared<TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem>();
    // Every pack has a record now, so these name none.
    coins->PackId = PackSoftCurrencyType::INVALID;
    items.push_back(coins);
    auto video = std::make_shared<TweakableVideo2SoftCurrencyInAppPurchaseItem>();
    video->PackId = PackSoftCurrencyType::INVALID;
    items.push_back(video);
    items.push_back(std::make_shared<TweakableCarPaintInAppPurchaseItem>());
    for (const auto& item : items) {
        SCOPED_TRACE(item->GetClassName());
        EXPECT_FALSE(item->GivePurchase());
        EXPECT_THAT(Amounts(), ElementsAre(50u, 1000u, 0u));
    }
    EXPECT_TRUE(IronSourceRevenueAdsAddon::Find()->CanShowVideo()) << "no video was asked for";

    // The bundle pays three currencies. With one of them gone from the wallet it must grant none,
    // so the hard and soft amounts stay at 50 and 1000 instead of being paid in part.
    game.Wallet().Currencies.Remove("BluePrint SC04_SUPERWASP");
    EXPECT_FALSE(Item("zephon.starter")->GivePurchase());
    EXPECT_THAT(Amounts(), ElementsAre(50u, 1000u, 0u));
    EXPECT_THAT(game.Events("sc_bought"), testing::IsEmpty());
}

TEST_F(Store, AVideoPaysWhenItHasBeenWatched) {
    game.World().Run(1., 0.25);
    Buy("zephon.coins.video");
    game.World().Run(6., 0.25);
    EXPECT_EQ(game.Amount("Soft"), 1300u);
    EXPECT_THAT(log.Take(), ElementsAre("sold"));

    // The second video is closed after one second. The three seconds that follow outlast the time
    // its listeners stay on, so the late reward event reaches nobody and the balance stays at
    // 1300.
    Buy("zephon.coins.video");
    game.World().Run(1., 0.25);
    game.Tap("CloseAd");
    game.World().Run(3., 0.25);
    Ads().OnIncentivizedAdShouldGiveRewardEvent.Raise(true, "late");
    EXPECT_EQ(game.Amount("Soft"), 1300u) << "closed early, and the listeners are gone";
    EXPECT_THAT(log.Take(), testing::IsEmpty());
}

TEST_F(Store, AVideoForCoinsNeverSkipsAChestWhoseOwnVideoWasClosedEarly) {
    using enum RewardItem::UnlockType;
    RewardAddonUserData& rewards = *FindAddon<RewardBackendAddon>()->GetUserData();
    auto box = MakeData<RewardItemMisteryBox>();
    box->RequiredTime2UnlockInSeconds = 3600;
    box->UnLockedWith = TIME | VIDEO_SKIP_TIME | VIDEO_DOUBLE_MULTIPLIER;
    // The box has to pass through these steps in order: placed at a spawn point, taken from that
    // same point into the inventory, then started. Only then is there an unlocker to ask for at
    // place 0.
    ASSERT_TRUE(rewards.AddWorldRewardForSpawnPoint(100, box));
    ASSERT_TRUE(rewards.AddReward2InventoryFromWorld(100, box));
    ASSERT_TRUE(rewards.Start2UnlockFromInventory(0, 0, Engine::DateTime::UtcNow()));
    RewardUnlocker& chest = *rewards.GetRewardUnlockerAt(0);
    const Engine::DateTime unlocksAt = chest.WillUnlockAtTime();
    int skips = 0;

    game.World().Run(1., 0.25);
    ASSERT_TRUE(chest.WatchVideo(false, "skip_timer_incentivized", [&skips] { ++skips; }));
    game.World().Run(1., 0.25);
    game.Tap("CloseAd");
    // This wait lets the chest's closed video run out before the coins' video starts. A listener
    // left behind would take the next reward as its own, raise the skip count and move the unlock
    // time.
    game.World().Run(3., 0.25);
    Buy("zephon.coins.video");
    game.World().Run(6., 0.25);
    EXPECT_EQ(game.Amount("Soft"), 1300u);
    EXPECT_EQ(skips, 0);
    EXPECT_EQ(chest.WillUnlockAtTime(), unlocksAt) << "the coins' video is not the chest's";
    EXPECT_FALSE(chest.CanBeClaim());
}

TEST_F(Store, ARewardMayComeUpToTwoSecondsAfterTheSoundReturns) {
    auto& video = dynamic_cast<TweakableVideo2CurrencyInAppPurchaseItem&>(*Item("zephon.coins.video"));
    // Plays one video per wait: listen, let the sound return, run the time. A single reward is
    // raised after the last wait, and the result is what it added to the soft currency.
    const auto rewardAfter = [&](std::initializer_list<double> waits) {
        const std::uint32_t before = game.Amount("Soft");
        for (const double wait : waits) {
            video.RegisterEvents();
            Ads().OnIncentivizedAdAudioMuteRequestEvent.Raise(false, "");
            game.Run(wait);
        }
        Ads().OnIncentivizedAdShouldGiveRewardEvent.Raise(true, "");
        return game.Amount("Soft") - before;
    };
    EXPECT_EQ(rewardAfter({1.}), 300u);
    EXPECT_EQ(rewardAfter({2.1}), 0u);
    // The reward comes 2.5 seconds after the first sound and 1 second after the second. The first
    // removal, due at 2 seconds, must not take the second video's listeners along, and the pay is
    // 300 once, not twice.
    EXPECT_EQ(rewardAfter({1.5, 1.}), 300u) << "the second video's listeners outlast the first one's removal";

    video.RegisterEvents();
    Ads().OnIncentivizedAdShouldGiveRewardEvent.Raise(false, "");
    Ads().OnIncentivizedAdShouldGiveRewardEvent.Raise(true, "");
    EXPECT_EQ(game.Amount("Soft"), 1600u) << "a video without reward ends the listening";
}

}  // namespace StoreItemsTest
