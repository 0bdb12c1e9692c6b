/*
 * Checks the tweens of interface and scene elements: how far a property has moved after a given
 * time, and how playing, stopping, looping, pausing and grouping change that. Most tweens are
 * reached through their common base Qor_Tween, so one set of checks serves several kinds. World
 * time drives them in most places; a direct call of an iteration method stands for one very long
 * frame.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/ParticleSystem.h"
#include "game/driving/effects/QOR_TransformTweener.h"
#include "game/driving/effects/QorSceneFX_Tween.h"
#include "game/driving/effects/QorUIFX_Tween.h"
#include "tests/fixtures/GameContent.h"

namespace QOR::ZEPHON {
namespace {

using namespace Engine;

class Tweens : public testing::Test {
protected:
    // The given text is pasted inside the braces of the components map, so it has to bring
    // complete entries, with their own braces closed.
    SceneObject& Element(const std::string& components) {
        return world.Instantiate("components: {RectTransform: , Image: , " + components + "}");
    }

    Testing::TestWorld world{Testing::GameContent()};
};

TEST_F(Tweens, EachDrivesItsPropertyAndEndsOnItsTargetEvenAfterOneLongFrame) {
    // The texts leave their brace open for the settings that the loop adds. Each reader gives its
    // property on a scale from 0 at the start to 1 at the target, such as the angle divided by
    // 300, so the same numbers fit all kinds.
    const std::pair<std::string, std::function<float(SceneObject&)>> cases[] = {
        {"QorUIFX_TweenScale: {originalScale: 0, targetScale: 1",
         [](auto& o) { return o.GetTransform().LocalScale().x; }},
        {"QorUIFX_TweenScaleWH: {targetScale: 1",
         [](SceneObject& o) { return o.GetComponent<RectTransform>()->sizeDelta.y; }},
        {"QorUIFX_TweenPosition_Simple: {targetPosition: 1",
         [](SceneObject& o) { return o.GetComponent<RectTransform>()->anchoredPosition.x; }},
        {"QorUIFX_TweenRotation_Simple: {targetRotation: [0, 0, 300]",
         [](auto& o) { return o.GetTransform().LocalEulerAngles().z / 300.f; }},
        {"QorUIFX_TweenColor: {originalColor: '#000000'",
         [](SceneObject& o) { return o.GetComponent<Image>()->color.g; }},
        {"QorUIFX_TweenAlpha: {targetAlpha: 1", [](SceneObject& o) { return o.GetComponent<Image>()->color.a; }},
        {"QorSceneFX_TweenScale: {TweenConfig: {originalScale: 0}",
         [](auto& o) { return o.GetTransform().LocalScale().z; }},
    };
    for (const auto& [yaml, read] : cases) {
        SCOPED_TRACE(yaml);
        SceneObject& object = Element(yaml + ", animationTarget: ., playOnAwake: true}");
        Qor_Tween& tween = *object.GetComponent<Qor_Tween>();
        // A quarter of a second is a quarter of the way, as these tweens last one second by
        // default.
        world.Run(0.25);
        EXPECT_NEAR(read(object), 0.25f, 0.02f);
        // Stopping puts the property back to its start instead of leaving it where it was.
        tween.StopAnimation();
        EXPECT_NEAR(read(object), 0.f, 1e-4f);

        tween.PlayAnimation();
        // One step of five times the whole length must land on the target, not beyond it, and end
        // the play.
        tween.AnimationIteration(5.f);
        EXPECT_NEAR(read(object), 1.f, 1e-4f);
        EXPECT_FALSE(tween.isPlaying());

        tween.SetLoop(true);
        tween.PlayAnimation();
        tween.AnimationIteration(0.9f);
        // 0.9 + 0.2 passes the end at 1. A looping tween begins again from its start there and
        // does not carry the extra 0.1 over, hence a value of 0 and not 0.1.
        tween.AnimationIteration(0.2f);
        EXPECT_NEAR(read(object), 0.f, 1e-4f);
        EXPECT_TRUE(tween.isPlaying());
    }
}

TEST_F(Tweens, ACurveMayOvershootButAlphaStopsAtItsTarget) {
    // The curve is a constant 1.2, so the first step already shows the overshoot. The scale goes
    // from 1 towards 2 and reads 1 + 1.2 * 1 = 2.2; the alpha would be 0.6 and is held at its
    // target of 0.5.
    const std::string common = "animationTarget: ., playOnAwake: true, animationCurve: 1.2}";
    const SceneObject& object = Element("QorUIFX_TweenScale: {targetScale: 2, " + common +
                                        ", QorUIFX_TweenAlpha: {targetAlpha: 0.5, " + common);
    world.Step();
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 2.2f);
    EXPECT_FLOAT_EQ(object.GetComponent<Image>()->color.a, 0.5f);
}

TEST_F(Tweens, UnderAPauseOnlyRealTimeRunsAndAGroupSetsItsMembersPace) {
    const SceneObject& object = Element(R"(
        QorUIFX_TweenScale: {playOnAwake: true}, QorUIFX_TweenAlpha: {playOnAwake: true, UpdateMode: unscaled},
        QorUIFX_TweenRotation_Simple: {playOnAwake: true, UpdateMode: unscaled},
        QorUIFX_TweenRotation_Simple#grouped: {singleAnimation: false}, QorUIFX_TweenScaleWH: ,
        QorUIFX_ComplexTween: {playOnAwake: true, UpdateMode: unscaled,
            fx_Array: [".:QorUIFX_TweenRotation_Simple#grouped", null, ".:QorUIFX_TweenScaleWH"]})");
    Time::SetTimeScale(0.f);
    world.Run(0.25);
    // Pauses the group alone, at 0.25 s; real time goes on for as long again.
    object.GetComponent<QorUIFX_ComplexTween>()->PauseResumeAnimation(true);
    world.Run(0.25);

    std::vector<float> times;
    for (const auto& tween : object.GetComponents<Qor_Tween>())
        times.push_back(tween->currentTime);
    // In the order of the components. The scale runs on game time and stands still, while the
    // unscaled alpha gets its full 0.5. The rotation on its own stays at 0 in spite of its
    // UpdateMode, but its #grouped twin is moved by the group and halts with it at 0.25. The
    // TweenScaleWH was started by the group as well, yet lacks singleAnimation: false and runs on
    // to 0.5.
    EXPECT_THAT(times, testing::Pointwise(testing::FloatNear(0.04f), {0.f, 0.5f, 0.f, 0.25f, 0.5f}));
}

TEST_F(Tweens, ASceneTweenWaitsWhileNoCameraSeesIt) {
    const auto tween = world
                           .Instantiate(R"({position: [0, 0, 10], components: {MeshRenderer: {mesh: meshes/cube},
        QorSceneFX_TweenScale: {animationTarget: ., playOnAwake: true}}})")
                           .GetComponent<Qor_Tween>();
    world.Run(0.5);
    EXPECT_EQ(tween->currentTime, 0.f);
    world.Instantiate("components: {Camera: }");
    world.Run(0.5);
    // Time starts to count when the camera arrives: half a second, not the whole second since the
    // tween came in.
    EXPECT_NEAR(tween->currentTime, 0.5f, 0.04f);
}

TEST_F(Tweens, APositionFollowsMarkersThatMove) {
    const Transform& root = world
                                .Instantiate(R"({children: {From: , To: {position: [10, 0, 0]}, Coin: }, components: {
        QorSceneFX_TweenPosition_BeetweenTransforms: {playOnAwake: true, animationTarget: ./Coin, originalPosition: ./From,
                                                      targetPosition: ./To}}})")
                                .GetTransform();
    world.Run(0.5);
    EXPECT_NEAR(root.Find("Coin")->Position().x, 5.f, 0.2f);
    // Moved halfway through. The tween reads its markers anew as it goes, so the coin ends exactly
    // at the new place and not at x = 10.
    root.Find("To")->SetPosition({0.f, 4.f, 0.f});
    world.Run(1.);
    EXPECT_EQ(root.Find("Coin")->Position(), (Vec3{0.f, 4.f, 0.f}));
}

TEST_F(Tweens, ParticlesAreDrawnIntoTheTargetAndFreezeUnderItsPause) {
    const SceneObject& object = world.Instantiate(R"({children: {Goal: {position: [0, 20, 0]}}, components: {
        ParticleSystem: {playOnAwake: false, looping: false, rate: 0, burst: 8, startLifetime: 9, simulationSpeed: 2},
        QorSceneFX_MoveParticles_BeetweenTransforms: {playOnAwake: true, animationTarget: ., targetPosition: ./Goal}}})");
    const auto tween = object.GetComponent<Qor_Tween>();
    const auto system = object.GetComponent<ParticleSystem>();
    world.Run(0.1);
    ASSERT_EQ(system->ParticleCount(), 8);
    tween->PauseResumeAnimation(true);
    // A copy, so that it can be compared with the particle after the pause.
    const Vec3 frozen = system->Particles()[0].position;
    world.Run(0.5);
    EXPECT_EQ(system->Particles()[0].position, frozen);

    tween->PauseResumeAnimation(false);
    // The pause must give back the system's own speed of 2, not a plain 1.
    EXPECT_EQ(system->simulationSpeed, 2.f);
    // A lifetime of 9 at double speed is 4.5 s, which outlasts the tween, so there are still
    // particles for the loop below to check.
    ASSERT_TRUE(world.RunUntil([&] { return !tween->isPlaying(); }));
    for (const Particle& particle : system->Particles()) {
        EXPECT_LT(glm::distance(particle.position, Vec3{0.f, 20.f, 0.f}), 0.1f);
        EXPECT_NEAR(particle.startSize, 0.1f, 1e-3f);
    }
}

TEST_F(Tweens, ATransformTweenerReachesEitherPose) {
    const auto tweener = world
                             .Instantiate(R"(components: {QOR_TransformTweener: {TargetTransform: ., TweenTime: 2,
        DebugPlay: true, EndPosition: {position: [8, 0, 0], rotation: [0, 90, 0], scale: 3}}})")
                             .GetComponent<QOR_TransformTweener>();
    const Transform& target = tweener->GetTransform();
    // Half of the TweenTime of 2 s, so 45 of the 90 degrees.
    world.Run(1.);
    EXPECT_NEAR(target.LocalEulerAngles().y, 45.f, 1.f);
    // A negative speed plays towards the start pose. The 9 s step goes far beyond it, so the pose
    // must stop exactly there and the animation end.
    tweener->speed = -1.f;
    tweener->IterateAnimation(9.f);
    EXPECT_EQ(target.LocalPosition(), Vec3{});
    EXPECT_FALSE(tweener->Animate);

    tweener->speed = 1.f;
    // Reaching the start has cleared Animate, so the tweener is set playing again before it is
    // moved the other way.
    tweener->PlayAnimation();
    tweener->IterateAnimation(9.f);
    EXPECT_EQ(target.LocalPosition(), (Vec3{8.f, 0.f, 0.f}));
    EXPECT_EQ(target.LocalScale(), Vec3{3.f});
}

}  // namespace
}  // namespace QOR::ZEPHON
