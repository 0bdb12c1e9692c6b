/*
 * Slides a block that counts as the player into breakable and movable props, and checks how they
 * break, fly off and return. The fixture makes single props straight from the pool's templates on
 * a flat floor, without any streaming. The last two tests use baked zones instead: one counts what
 * is placed in them, and the other moves the player about with the streaming addon on and compares
 * the props before and after.
 */
#include "engine/physics/Rigidbody.h"
#include "game/driving/audio/AudioEvents.h"
#include "game/driving/props/QOR_BreakableObjectBehaviour.h"
#include "game/driving/props/QOR_RepositionItemBehaviour.h"
#include "services/streaming/Streamers.h"
#include "tests/fixtures/GameContent.h"
#include "tests/fixtures/TestGame.h"
#include "tests/support/PhysicsKit.h"

#include <set>

namespace {

using namespace Engine;
using namespace QOR::ZEPHON::Gameplay::HitableElements;
using RozuVeviviv::StreamedObject;

/// A block with the player's tag and layer, which slides north.
Rigidbody& AddPlayer(Testing::TestWorld& world, const Vec3& position, float speed) {
    // Without gravity, and with its box from 0.3 m to 1.3 m above the floor, the block touches
    // nothing but props and keeps its speed between hits. Its front is 2.2 m ahead of its
    // position.
    SceneObject& player = world.Instantiate(R"(
tag: Player
layer: Player
components:
  Rigidbody: {mass: 1400, useGravity: false}
  BoxCollider: {center: [0, 0.8, 0], size: [1.8, 1, 4.4]}
  RunTimeStreamerViewer:
)");
    player.GetTransform().SetPosition(position);
    player.GetComponent<Rigidbody>()->SetVelocity(Axis::Forward * speed);
    return *player.GetComponent<Rigidbody>();
}

class Props : public testing::Test {
protected:
    // The block is 2 m thick and centred at -1, so the top of the floor is at height 0. The world
    // is a member and thus already exists here.
    Props() { Testing::AddBlock({0.f, -1.f, 0.f}, {400.f, 2.f, 400.f}); }

    // The prop stands where its template puts it, and the template has to carry the behaviour
    // asked for.
    template <class Behaviour>
    Behaviour& Add(const std::string& kind) {
        return *LoadAsset<StreamedObject>("world/props/pools#" + kind)
                    ->Template2Use->Instantiate()
                    .GetComponent<Behaviour>();
    }

    Testing::TestWorld world{Testing::GameContent()};
};

TEST_F(Props, ABreakableBurstsOnceAndFasterTheHarderItIsHit) {
    auto& crate = Add<QOR_BreakableObjectBehaviour>("crate");
    crate.maxCollisionSpeed = 20.f;
    crate.minimunMaxParticleVelocity = 4.f;
    crate.maximumMaxParticleVelocity = 15.f;
    ParticleSystem& debris = *crate.particles.front().particleSystem;

    // Debris speed runs from 4 to 15 as the impact goes from 0 to 20. An impact of 10 is halfway,
    // 4 + 0.5 * 11 = 9.5, and one of 30 is capped at 15.
    for (const auto& [impact, thrown] : {std::pair{10.f, 9.5f}, std::pair{30.f, 15.f}}) {
        const Rigidbody& player = AddPlayer(world, {0.f, 0.f, -6.f}, impact);
        ASSERT_TRUE(world.RunUntil([&] { return debris.ParticleCount() > 0; }, 1.));
        EXPECT_NEAR(debris.startSpeed, thrown, 0.05f);
        EXPECT_FALSE(crate.body->IsActiveSelf());
        EXPECT_NEAR(player.Velocity().z, impact, 0.05f) << "it does not slow the car";

        // Waits for the debris to die out, then sends a second block through the same place: a
        // broken crate must not burst again.
        world.Run(3.);
        AddPlayer(world, {0.f, 0.f, -6.f}, impact);
        world.Run(1.);
        EXPECT_EQ(debris.ParticleCount(), 0);

        // Switching the behaviour off and on makes the crate whole again, which the next round
        // needs.
        crate.SetEnabled(false);
        crate.SetEnabled(true);
        EXPECT_TRUE(crate.body->IsActiveSelf());
    }
}

TEST_F(Props, ABreakableThatRespawnsIsWholeOnceTheCarHasLeft) {
    auto& fence = Add<QOR_BreakableObjectBehaviour>("fence");
    fence.autoRespawn = true;
    AddPlayer(world, {0.f, 0.f, -6.f}, 10.f);
    ASSERT_TRUE(world.RunUntil([&] { return fence.Exploded; }, 1.));
    // At 10 m/s the 4.4 m block takes a little under half a second to pass a point, so one second
    // is enough for it to leave.
    EXPECT_TRUE(world.RunUntil([&] { return fence.body->IsActiveSelf(); }, 1.));
}

TEST_F(Props, AConeIsKnockedAwayAtAnySpeedAndReturnsOnlyWhenThePlayerIsFar) {
    auto& cone = Add<QOR_RepositionItemBehaviour>("cone");
    // The faster speed is 306 km/h, where a block covers much ground in one step. The same cone
    // serves both rounds, so it also has to be ready again after its return.
    for (const float speed : {8.f, 85.f}) {
        Rigidbody& player = AddPlayer(world, {0.f, 0.f, -12.f}, speed);
        ASSERT_TRUE(world.RunUntil([&] { return player.GetTransform().Position().z > 2.f; }, 3.)) << speed;
        EXPECT_GT(player.Velocity().z, speed * 0.95f);
        player.SetVelocity({});
        world.Run(2.);
        // Hovers 60 m above the cone, too high to touch it but near enough that it must not go
        // back.
        player.GetTransform().SetPosition(cone.GetTransform().Position() + Axis::Up * 60.f);
        world.Run(2.5);
        EXPECT_GT(glm::length(cone.GetTransform().Position()), 2.f);

        // At 500 m the player counts as far. The cone is then put back rather than pushed, so its
        // position is compared exactly.
        player.GetTransform().SetPosition({0.f, 500.f, 0.f});
        world.Run(3.1);
        EXPECT_EQ(cone.GetTransform().Position(), Vec3{});
        EXPECT_TRUE(cone.GetComponent<Rigidbody>()->IsKinematic());
        Destroy(player.GetSceneObject());
        world.Step();
    }
}

TEST_F(Props, TheIslandHasHundredsWithEveryCrashSound) {
    std::set<QOR::ZEPHON::CRASHABLE_SOUND_TYPE> sounds;
    for (const char* zone : {"city", "offroad", "airport"})
        world.Instantiate(std::string{"from: world/baked/"} + zone);
    // Hundreds of places share a few kinds, so each kind is instantiated just once to read its
    // sound.
    std::set<std::shared_ptr<StreamedObject>> kinds;
    int props = 0;
    for (const auto& item : FindAll<RozuVeviviv::ItemStreamer>()) {
        if (item->StreamedObject) {
            kinds.insert(item->StreamedObject);
            ++props;
        }
    }
    for (const auto& kind : kinds)
        if (const auto sound = kind->Template2Use->Instantiate().GetComponent<QOR::ZEPHON::Crashables_AudioEvent>())
            sounds.insert(sound->crashableSoundType);
    EXPECT_GE(props, 300);
    EXPECT_EQ(sounds.size(), 6u);
}

TEST(StreamedProps, ComeBackWholeAndInTheirPlacesWhenThePlayerReturns) {
    Testing::TestGame game{{.addons = {"addons/streaming"}}};
    game.World().Instantiate("from: world/baked/island");
    game.World().Instantiate("from: world/baked/airport");
    Rigidbody& player = AddPlayer(game.World(), {10.f, 0.f, 760.f}, 0.f);
    const auto conesAndWholeProps = [] {
        // Rounding to whole metres hides small shifts as props settle, and a multiset keeps two
        // props that share a square apart. Broken props are left out, so a burst shows up as a
        // missing place.
        std::multiset<std::pair<int, int>> places;
        const auto note = [&places](const Component& prop) {
            places.emplace(RoundToInt(prop.GetTransform().Position().x), RoundToInt(prop.GetTransform().Position().z));
        };
        for (const auto& prop : FindAll<QOR_RepositionItemBehaviour>())
            note(*prop);
        for (const auto& prop : FindAll<QOR_BreakableObjectBehaviour>())
            if (prop->body->IsActiveSelf())
                note(*prop);
        return places;
    };
    // Resets rotation and spin too, since an earlier crash may have turned the block.
    const auto visit = [&](const Vec3& position, float speed, double seconds) {
        player.GetTransform().SetPositionAndRotation(position, {});
        player.SetVelocity(Axis::Forward * speed);
        player.SetAngularVelocity({});
        game.Run(seconds);
        return conesAndWholeProps();
    };

    // From 30 m up the player brings the props in without touching them. This first view is the
    // reference for the later ones.
    const Vec3 overlook{10.f, 30.f, 850.f};
    const auto untouched = visit(overlook, 0.f, 1.);
    EXPECT_GE(untouched.size(), 19u);
    // Covers about 50 m at 25 m/s, from z 830 to around 880, through the props. The view after it
    // must differ, or the final comparison would prove nothing.
    visit({10.5f, 0.f, 830.f}, 25.f, 2.);
    EXPECT_NE(visit(overlook, 0.f, 1.), untouched);
    // Some 850 m away no prop may be left, so the last view shows props that were brought in
    // again.
    EXPECT_TRUE(visit({0.f, 30.f, 0.f}, 0.f, 1.).empty());
    EXPECT_EQ(visit(overlook, 0.f, 1.), untouched);
}

}  // namespace
