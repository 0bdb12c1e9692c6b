/*
 * Checks what a claimed reward puts into the wallet and which ways of unlocking a reward offers.
 * Each test builds its own RewardGame before it makes or claims items. Item and BoxOf assemble
 * rewards, which are then claimed either through Claim or into a wallet passed to ClaimImpl, and
 * the amounts are compared with the earlier ones.
 */
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace QOR::ZEPHON;
using namespace Testing;
using enum RewardItem::UnlockType;

// The callback runs after the quantity is set, so it can override it. An empty one is skipped
// because calling an empty std::function throws.
template <class T>
std::shared_ptr<T> Item(std::uint32_t quantity, std::function<void(T&)> set = {}) {
    auto item = MakeData<T>();
    item->Quantity = quantity;
    if (set)
        set(*item);
    return item;
}

std::shared_ptr<RewardItemMisteryBox> BoxOf(std::vector<std::shared_ptr<RewardItem>> items) {
    auto box = MakeData<RewardItemMisteryBox>();
    box->Rewards = std::move(items);
    return box;
}

TEST(RewardItem, ADoubledBoxGivesEachOfItsItemsTwice) {
    RewardGame game;
    const auto box = BoxOf({
        Item<RewardItemSoftCurrency>(10),
        Item<RewardItemHardCurrency>(3),
        Item<RewardItemCarBlueprint>(2, [](auto& item) { item.Type = CarType::SC01_MAXI5; }),
        Item<RewardItemUpgradePoint>(4, [](auto& item) { item.Type = UpgradeType::POWER; }),
        Item<RewardItemUpgradePoint>(1, [](auto& item) { item.Type = UpgradeType::BRAKE; }),
        Item<RewardItemUpgradePoint>(1, [](auto& item) { item.Type = UpgradeType::INVALID; }),
    });
    // The box counts its six entries, not the 21 units they add up to.
    EXPECT_EQ(box->Quantity(), 6u);
    // Amounts are compared as differences, so the test does not depend on what a new game starts
    // with. A name absent from the map reads as 0.
    std::map<std::string, std::uint32_t> before;
    for (const auto& [name, currency] : game.Wallet().Currencies)
        before[name] = currency->Amount();
    EXPECT_TRUE(box->Claim(true)) << "a part that fails does not fail the box";
    // Every quantity is doubled, for example 4 power points become 8. The two zero rows show that
    // the INVALID point did not end up as handling and that the blueprint did not reach another
    // car.
    const std::pair<std::string, std::uint32_t> gained[] = {{"Soft", 20},
                                                            {"Hard", 6},
                                                            {"BluePrint SC01_MAXI5", 4},
                                                            {"Upgrade Point Power", 8},
                                                            {"Upgrade Point Brake", 2},
                                                            {"Upgrade Point Handling", 0},
                                                            {"BluePrint SC02_SUPERLIGHT", 0}};
    for (const auto& [name, amount] : gained)
        EXPECT_EQ(game.Amount(name), before[name] + amount) << name;

    const std::uint32_t soft = game.Amount("Soft");
    EXPECT_TRUE(BoxOf({})->Claim(false));
    EXPECT_EQ(game.Amount("Soft"), soft);
}

TEST(RewardItem, ARangeMultipliesItsQuantityByADrawWithinItsEnds) {
    RewardGame game;
    // Each row holds the two ends and the payouts they allow: 5 times 3 is 15, and 5 times 1 or 2
    // is 5 or 10.
    for (const auto& [low, high, expected] : {std::tuple{3u, 3u, std::set{15u}}, {1u, 2u, std::set{5u, 10u}}}) {
        auto item = MakeData<RewardItemRangeSoftCurrency>();
        item->Quantity = 5;
        item->MinMultiplier = low;
        item->MaxMultiplier = high;
        std::set<std::uint32_t> given;
        for (int i = 0; i < 50; ++i) {
            const std::uint32_t soft = game.Amount("Soft");
            ASSERT_TRUE(item->Claim(false));
            given.insert(game.Amount("Soft") - soft);
        }
        // This asks that each payout seen is an allowed one, not that each allowed one was seen;
        // the next check asks that only of the low end.
        EXPECT_TRUE(std::ranges::includes(expected, given)) << low << " to " << high;
        EXPECT_TRUE(given.contains(low * 5));
    }
}

TEST(RewardItem, BlueprintsGoOnlyIntoTheGamesWallet) {
    RewardGame game;
    auto wallet = MakeData<TestWallet>();
    auto blueprint = Item<RewardItemCarBlueprint>(2, [](auto& item) { item.Type = CarType::SC01_MAXI5; });
    EXPECT_FALSE(blueprint->ClaimImpl(*wallet, false));
    const auto box = BoxOf({blueprint, Item<RewardItemSoftCurrency>(9)});
    // The blueprint inside is refused as it was alone, yet the box succeeds and its 9 Soft land in
    // the wallet passed in.
    EXPECT_TRUE(box->ClaimImpl(*wallet, false));
    EXPECT_EQ(wallet->GetQuantityOfCurrency("Soft"), 9u);
}

TEST(RewardItem, AWayToUnlockCountsOnlyWhenItsFlagIsSetAndItsCostIsNotZero) {
    RewardGame game;
    auto coins = Item<RewardItemSoftCurrency>(1);
    // The columns are the ways, the hard currency cost, and whether hard currency and videos may
    // be used. Either video flag is enough by itself.
    const std::tuple<RewardItem::UnlockType, std::uint32_t, bool, bool> cases[] = {
        {TIME, 5, false, false},
        {TIME | HARD_CURRENCY, 5, true, false},
        {TIME | HARD_CURRENCY, 0, false, false},
        {VIDEO_SKIP_TIME, 5, false, true},
        {VIDEO_DOUBLE_MULTIPLIER | SOFT_CURRENCY, 5, false, true},
    };
    for (const auto& [ways, cost, hard, videos] : cases) {
        coins->UnLockedWith = ways;
        coins->RequiredHardCurrency2Unlock = cost;
        EXPECT_EQ(coins->CanUseHardCurrency(), hard) << static_cast<int>(ways);
        EXPECT_EQ(coins->CanUseVideos(), videos) << static_cast<int>(ways);
    }
}

}  // namespace
