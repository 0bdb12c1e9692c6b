#include "game/progression/rewards/ZEPHONRewardSpawner.h"
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace QOR::ZEPHON;
using namespace Testing;

TEST(RewardSpawner, AFreshSaveSpawnsTheFirstClusterOnceAndTheOthersByGroup) {
    RewardGame game;
    std::vector<int> points = game.Rewards().WorldSpawnPointsWithRewards();
    std::ranges::sort(points);
    EXPECT_EQ(std::ranges::count_if(points, [](int id) { return id <= 3; }), 2);
    EXPECT_EQ(std::ranges::count_if(points, [](int id) { return id >= 4; }), 3);
    EXPECT_TRUE(game.Rewards().FirstSpawnIsDone);
    EXPECT_EQ(game.Rewards().GachaInventory().size(), 1u);
}

}  // namespace
