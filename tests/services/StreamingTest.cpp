/*
 * Moves a viewer along z past worlds of streamed trees and counts the objects tagged "Tree" after
 * each move. TreesSeenFrom keeps one viewer for the whole test, so a count can depend on the
 * positions visited before it and the order of calls matters. The tests cover the distances, the
 * pool that worlds share, and the addon's start and end.
 */
#include "services/streaming/WorldStreamerBackendAddon.h"
#include "tests/fixtures/TestGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Engine::ObjectPool;
using Engine::SceneObject;

/// Each world has an area of radius 50 at its origin, with a tree there and another 100 m along z.
struct Streaming : testing::Test {
    static void AddDocuments(TestWorld& world) {
        world.AddDocument("tree", "{class: StreamedObject, Template2Use: {tag: Tree}}");
        world.AddDocument("wood", R"(
components: {WorldStreamer: {AvailableObjects: [tree]}}
children:
  Area:
    components: {AreaStreamer: {Radius: 50}}
    children:
      Near: {components: {ItemStreamer: {StreamedObject: tree}}}
      Far: {position: [0, 0, 100], components: {ItemStreamer: {StreamedObject: tree}}}
)");
    }

    SceneObject& AddWorld() { return game.World().Instantiate("from: wood"); }

    std::size_t TreesSeenFrom(float z) {
        if (!viewer)
            viewer = game.World().Instantiate("components: {RunTimeStreamerViewer: }");
        viewer->GetTransform().SetPosition({0.f, 0.f, z});
        // Streaming gets 0.6 seconds to react to the move before the trees are counted.
        game.Run(0.6);
        return Engine::FindObjectsWithTag("Tree").size();
    }

    TestGame game{{.addons = {"{class: WorldStreamerBackendAddonConfig}"},
                   .prepare = AddDocuments,
                   .stage = TestGame::Stage::Ready}};
    Engine::Ref<SceneObject> viewer;
};

TEST_F(Streaming, AnItemComesAtOneDistanceAndGoesAtAGreaterOneUnlessItsAreaGoesFirst) {
    AddWorld();
    // The near tree comes at a distance of 100, stays at 120 and goes at 121. At 170 only the far
    // tree is left, 70 away. At 171 it is still just 71 away, yet it goes, because the viewer is
    // now 171 - 50 = 121 from the area's edge. Back at 150 that edge is 100 away, so the far tree
    // returns, while the near one is 150 away.
    const std::pair<float, std::size_t> walk[] = {{-110, 0}, {-100, 1}, {-120, 1}, {-121, 0},
                                                  {50, 2},   {170, 1},  {171, 0},  {150, 1}};
    for (const auto& [z, trees] : walk)
        EXPECT_EQ(TreesSeenFrom(z), trees) << "at " << z;
    EXPECT_EQ(Engine::FindObjectWithTag("Tree")->GetTransform().Position().z, 100.f);

    viewer->SetActive(false);
    EXPECT_EQ(TreesSeenFrom(50), 0u);
}

TEST_F(Streaming, WorldsShareAPoolAndGoOnWithoutEachOther) {
    SceneObject& first = AddWorld();
    SceneObject& second = AddWorld();
    EXPECT_EQ(TreesSeenFrom(50), 4u);
    EXPECT_EQ(Engine::FindAll<ObjectPool>().size(), 1u);

    // Only the second world is left, and from -50 its far tree is 150 away, so one tree remains.
    first.SetActive(false);
    EXPECT_EQ(TreesSeenFrom(-50), 1u);
    Engine::Destroy(second);
    EXPECT_EQ(TreesSeenFrom(50), 0u);
    EXPECT_FALSE(ObjectPool::Find("tree"));

    // The pool went with the last active world, so this also shows that a world can get a new one.
    first.SetActive(true);
    EXPECT_EQ(TreesSeenFrom(50), 2u);
}

TEST_F(Streaming, AWorldThatCameBeforeInitialisationGetsItsPool) {
    game.GetSettings().addons = {"{class: WorldStreamerBackendAddonConfig, InitializeOnLoad: false}"};
    game.Restart(TestGame::Stage::Ready);
    SceneObject& early = AddWorld();
    EXPECT_EQ(TreesSeenFrom(50), 0u);

    const auto addon = FindAddon<WorldStreamerBackendAddon>();
    game.App().StartTask(addon->Initialize(game.App()));
    EXPECT_EQ(TreesSeenFrom(50), 2u);
    // The new world must supply both trees by itself once the early one is off.
    AddWorld();
    early.SetActive(false);
    EXPECT_EQ(TreesSeenFrom(50), 2u);

    addon->Deinitialize();
    EXPECT_EQ(TreesSeenFrom(50), 0u);
}

}  // namespace
