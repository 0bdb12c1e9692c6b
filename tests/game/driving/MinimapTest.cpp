/*
 * Checks how the compass and the minimap's blips turn a place in the world into something drawn.
 * The compass test sets the origin and target, steps the world once for each case and reads the
 * computed side, distance and scale. The blip tests share a game and an orthographic camera 200
 * up; blips are children of a group, and the world must step before their sprites can be read. A
 * blip places its own sprite relative to the camera, while the group decides which of its blips
 * shows.
 */
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Layers.h"
#include "game/driving/minimap/BlipTarget.h"
#include "game/driving/minimap/ZEPHON_Compass.h"
#include "game/progression/save/ZEPHONSlot.h"
#include "tests/fixtures/GameContent.h"
#include "tests/fixtures/TestGame.h"

namespace QOR::ZEPHON {
namespace {

using namespace Engine;

struct Checkpoint : Component, ICompassTarget {
    Vec3 TargetPosition() const override { return GetTransform().Position(); }
};

TEST(Compass, PlacesTheTargetBySideWithinItsFieldAndScalesItByDistance) {
    Testing::TestWorld world{Testing::GameContent()};
    const Ref<ZEPHON_Compass> compass =
        world.Instantiate("components: {ZEPHON_Compass: }").GetComponent<ZEPHON_Compass>();
    compass->CompassOrigin = &world.Instantiate("rotation: [0, 90, 0]").GetTransform();  // facing east
    auto& target = world.Instantiate("name: Checkpoint").AddComponent<Checkpoint>();
    compass->CompassTarget = Ref<ICompassTarget>(&target, target);

    struct Case {
        Vec3 at;
        bool metres;
        float side, distance, scale;
    };
    // The expected side is measured from the origin, but the distance from a point one metre ahead
    // of it, here (1, 0, 0). So 10 m to the right gives the root of 1 + 100, or 10.05, and the
    // third target, 15 m from the origin, gives 14.14. The scale is 1 at those ranges and 0.8 at
    // 100 m, and 200 m brings it no lower; in feet the distance changes and the scale does not.
    const Case cases[] = {
        {{101.f, 7.f, 0.f}, true, 0.f, 100.f, 0.8f},                 // ahead, whatever the height
        {{0.f, 0.f, -10.f}, true, 1.f, 10.05f, 1.f},                 // to the right, past the field's edge
        {{15.f * 0.8660254f, 0.f, 7.5f}, true, -0.5f, 14.14f, 1.f},  // 30 degrees left
        {{201.f, 0.f, 0.f}, false, 0.f, 200.f * 3.28084f, 0.8f},
    };
    for (const Case& c : cases) {
        target.GetTransform().SetPosition(c.at);
        compass->ShowDistanceInMeters = c.metres;
        world.Step();
        EXPECT_NEAR(compass->AngularOriginTarget, c.side, 1e-3f) << c.at.x << ", " << c.at.z;
        EXPECT_NEAR(compass->Distance2Target, c.distance, 0.01f * c.distance);
        EXPECT_NEAR(compass->NormalizedDistance2Target, c.scale, 1e-3f);
    }
}

class Blips : public testing::Test {
protected:
    Blips() { world.Step(); }

    // Positions are in world space, whatever the group's own place. The camera is set before the
    // new blip's first frame, and callers must step the world before they read its sprite.
    BlipTarget& Blip(BlipGroup& group, Vec3 at) {
        SceneObject& blip =
            world.Instantiate("components: {BlipTarget: {blipSprite: ui/icons#blip-garage, spriteOrbitDistance: 100, "
                              "spriteBaseScale: 40, spriteOrbitScale: 20}}",
                              &group.GetTransform());
        blip.GetTransform().SetPosition(at);
        blip.GetComponent<BlipTarget>()->minimapCamera = camera;
        return *blip.GetComponent<BlipTarget>();
    }

    // Declared before `world`, which refers into it, and before the camera, which is made in that
    // world.
    Testing::TestGame game{{.fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"}}}};
    Testing::TestWorld& world = game.World();
    Ref<Camera> camera =
        world.Instantiate("position: [0, 200, 0]\ncomponents: {Camera: {orthographic: true}}").GetComponent<Camera>();
};

TEST_F(Blips, ANearBlipSitsOverItsPlaceAndAFarOneRidesTheEdgeTowardsIt) {
    auto& group = *world.Instantiate("components: {BlipGroup: }").GetComponent<BlipGroup>();
    BlipTarget& near = Blip(group, {30.f, 120.f, 40.f});
    world.Step(2);
    ASSERT_TRUE(near.blipTransform);
    EXPECT_EQ(near.blipTransform->GetSceneObject().Name(), "[BLIP]blip-garage");
    EXPECT_EQ(near.blipTransform->GetSceneObject().GetLayer(), LayerNamed("VisibleInMiniMap"));
    EXPECT_EQ(near.blipRenderer->sprite, near.blipSprite);
    // Height is left out: 30 and 40 across give 50, although the camera is 80 higher. That is half
    // the orbit distance of 100, so the size lies half way from 40 to 20, at 30.
    EXPECT_NEAR(near.distanceToTarget, 50.f, 1e-3f);
    EXPECT_LT(glm::distance(near.blipTransform->Position(), Vec3{30.f, 120.f, 40.f}), 1e-3f);
    EXPECT_NEAR(near.blipTransform->LocalScale().x, 30.f, 1e-3f) << "half way to the edge, half way in size";

    near.GetTransform().SetPosition({0.f, 120.f, -1000.f});
    world.Step();
    // The sprite stops 100 out on the target's bearing and keeps the target's height. Its size
    // stays at 20 beyond the edge and does not go on shrinking.
    EXPECT_LT(glm::distance(near.blipTransform->Position(), Vec3{0.f, 120.f, -100.f}), 1e-3f);
    EXPECT_NEAR(near.blipTransform->LocalScale().x, 20.f, 1e-3f);
    const Vec3 top = near.blipTransform->Rotation() * Axis::Up;
    EXPECT_LT(glm::distance(top, Vec3{0.f, 0.f, -1.f}), 1e-3f) << "its top points the way, and it lies flat";
}

TEST_F(Blips, AGroupShowsItsNearestBlipOnlyAndNoneInItsOwnZone) {
    auto& group = *world.Instantiate("components: {BlipGroup: {AssignedZone: OFFROAD}}").GetComponent<BlipGroup>();
    BlipTarget& far = Blip(group, {500.f, 0.f, 0.f});
    BlipTarget& near = Blip(group, {0.f, 0.f, 300.f});
    auto& empty = *world.Instantiate("components: {BlipGroup: }").GetComponent<BlipGroup>();
    world.Step(2);
    ASSERT_TRUE(group.theSlot);
    EXPECT_TRUE(near.IsSpriteActive);
    EXPECT_FALSE(far.IsSpriteActive);
    EXPECT_FALSE(far.blipRenderer->GetSceneObject().IsActiveSelf());

    // Seen from above the origin the blips are 500 and 300 away. From here they are 50 and about
    // 541 away, so the choice has to swap.
    camera->GetTransform().SetPosition({450.f, 200.f, 0.f});
    world.Step(2);
    EXPECT_TRUE(far.IsSpriteActive);
    EXPECT_FALSE(near.IsSpriteActive);

    // This is the group's `AssignedZone`, which hides even the nearest blip.
    group.theSlot->CurrenZone = ZoneType::OFFROAD;
    world.Step();
    EXPECT_FALSE(far.IsSpriteActive);
    EXPECT_FALSE(near.IsSpriteActive);
    // A group without blips has been stepped along with the other and must still hold -1, for no
    // selection.
    EXPECT_EQ(empty.selectedBlipIndex, -1);
}

}  // namespace
}  // namespace QOR::ZEPHON
