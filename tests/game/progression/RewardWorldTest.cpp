/*
 * Loads the three baked zones with the game's own balance data and compares two views of the
 * chests: the points that the reward data fills, and the box objects found in the scenes.
 * Comparing the two sets catches a missing chest as well as an extra one. One of the chests found
 * is then used to check that a player's collider takes it.
 */
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Transform.h"
#include "tests/game/progression/RewardGame.h"

#include <fmt/format.h>

namespace {

using namespace RozuVeviviv;
using namespace Testing;

TEST(RewardWorld, TheZonesMarkSixtyPointsAndTheGamesBalancePlacesChestsOnThemForTheCarToTake) {
    RewardGame game{RewardGame::GameBalance{}};
    std::vector<Engine::Ref<SpawnPointGroup>> groups;
    std::set<int> marked;
    for (const char* zone : {"city", "offroad", "airport"}) {
        Engine::SceneObject& scene = game.World().Instantiate(fmt::format("from: world/baked/{}", zone));
        const auto group = scene.GetComponentInChildren<SpawnPointGroup>();
        ASSERT_TRUE(group) << zone;
        for (const auto& point : group->SpawnPoints)
            EXPECT_TRUE(marked.insert(point->Id).second) << "point " << point->Id << " is marked twice";
        groups.push_back(group);
    }
    // Sixty different whole numbers with 1 as the lowest and 60 as the highest leave no gap.
    EXPECT_EQ(marked.size(), 60u);
    EXPECT_EQ(*marked.begin(), 1);
    EXPECT_EQ(*marked.rbegin(), 60);

    std::set<int> expected;
    auto& spawner = *game.Addon().Config().SpawnManager;
    for (const int id : game.Rewards().WorldSpawnPointsWithRewards()) {
        EXPECT_TRUE(marked.contains(id)) << "the balance data spawns at point " << id;
        // A reward for which the spawner has no template gets no box, so its point is not
        // expected.
        if (spawner.SelectTemplate(*game.Rewards().GetWorldRewardForSpawnPoint(id)))
            expected.insert(id);
    }
    EXPECT_GE(expected.size(), 3u);
    std::set<int> placed;
    const RewardSpawnPoint* target = nullptr;
    for (const auto& group : groups) {
        for (const auto& box : group->GetComponentsInChildren<RewardSpawnPoint>()) {
            placed.insert(box->Id());
            const auto point = std::ranges::find_if(group->SpawnPoints, [&](auto& p) { return p->Id == box->Id(); });
            ASSERT_NE(point, group->SpawnPoints.end());
            // A point's position is an offset from its group, so the two are added to get the
            // place in the world.
            EXPECT_LT(
                glm::distance(box->GetTransform().Position(), group->GetTransform().Position() + (*point)->Position),
                0.01f);
            target = box.Get();
        }
    }
    EXPECT_EQ(placed, expected);

    ASSERT_TRUE(target);
    const Engine::Vec3 at = target->GetTransform().Position();
    // Kinematic, so that it stays where it is put. The collider is 1 high and is raised by 0.6, so
    // its underside lies 0.1 above the chest's position.
    game.World().Instantiate(fmt::format("{{tag: Player, layer: Player, position: [{}, {}, {}], components: "
                                         "{{Rigidbody: {{isKinematic: true}}, BoxCollider: {{size: [1.8, 1, 4.4]}}}}}}",
                                         at.x, at.y + 0.6f, at.z));
    game.Run(0.2);
    EXPECT_EQ(game.Rewards().PendingRewardCount(), 1);
    EXPECT_FALSE(target->IsActive());
}

}  // namespace
