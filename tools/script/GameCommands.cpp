/*
 * Reports the running game as JSON, for scripts to read. AddGameCommands hands the player two
 * kinds of callback: observers, which look the scene up afresh and write their own keys into the
 * shared state object, and per-frame callbacks, which gather what a single look would miss. The
 * two sides meet in counters and lists held by shared pointers: the frame callback adds to them,
 * the observer copies them out. Where an object that a section needs is absent, the section is
 * mostly null rather than zero, so a reader can tell "not there" from "nothing yet".
 */
#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "core/app/GameApp.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/EnumNames.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/driving/audio/ZoneAudioController.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/effects/QorSceneFX_Tween.h"
#include "game/driving/effects/Qor_Tween.h"
#include "game/driving/effects/RewardFX.h"
#include "game/driving/traffic/KVEventTrigger.h"
#include "game/driving/traffic/KVMainManager.h"
#include "game/driving/traffic/KVTrafficAI.h"
#include "game/driving/traffic/KVTrafficLight.h"
#include "game/driving/traffic/KVTrafficSpawner.h"
#include "game/progression/rewards/RewardAddonUserData.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/save/ZEPHONSlot.h"
#include "game/progression/save/ZEPHONUser.h"
#include "ui/UIBackendAddon.h"

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

namespace Script {
namespace {

using Json = nlohmann::json;

/// How far the road ahead of the car is free, looking level from the height of its bonnet.
constexpr float LookAhead = 1000.f;

double ClearAhead(const Engine::Transform& car) {
    // These are the layers the ray passes through: the mask is inverted at the call, so whatever
    // is on another layer stops it. Without "Player" and "Ground" in it, the car's own body or a
    // rise in the road could count as an obstacle.
    const Engine::LayerMask ignored = Engine::LayerMask::Named({"Player", "Triggers", "Ground", "UI"});
    Engine::Vec3 forward = car.Forward();
    forward.y = 0.f;
    // A car on its nose or tail has next to no level heading, and normalising that would divide by
    // almost zero. It reads as 0, nothing free ahead.
    if (glm::length(forward) < 1e-3f)
        return 0.;
    forward = glm::normalize(forward);
    // The ray starts 1 above the car's position and 3 in front of it, and the distance counts from
    // there: a wall 10 ahead of the position reads as 7.
    const auto hit = Engine::Physics::Raycast(car.Position() + Engine::Vec3{0.f, 1.f, 0.f} + forward * 3.f, forward,
                                              LookAhead, ~ignored);
    // With no hit the answer is the full 1000, which therefore means "at least that far".
    return hit ? hit->distance : LookAhead;
}

/// Whether the player sees into something solid: the camera stands inside a wall, a building or a car, or its near
/// plane reaches into one. Only the chase view is asked, as the others sit on the car or keep to the open.
std::optional<bool> EyeHidden(const QOR::ZEPHON::VCT_Camera& rig) {
    const auto& camera = rig.currentCameraReference;
    // No value means that the question does not apply, which differs from false: Eye then reports
    // null, and the count of hidden frames treats it as not hidden.
    if (!camera || !rig.playerCarPivot || !camera->GetSceneObject().IsActiveInHierarchy())
        return std::nullopt;
    const auto solid = Engine::LayerMask::Named({"Ground", "Traffic Cars"});
    const Engine::Transform& eye = camera->GetTransform();
    // Half the width and height of the near plane, so that multiplying by corners of -1 and 1
    // gives its four corners in the eye's own space.
    const Engine::Vec2 half = camera->HalfExtentAt(camera->nearClip, camera->Aspect());
    // From the car to the eye, then round the near plane's edges by way of its corners.
    std::vector<Engine::Vec3> path{rig.playerCarPivot->Position(), eye.Position()};
    // The first corner comes again at the end to close the outline. The path then has seven points
    // and six stretches: car to eye, eye to the first corner, and the four edges.
    for (const Engine::Vec2& corner :
         {Engine::Vec2{-1, -1}, Engine::Vec2{-1, 1}, Engine::Vec2{1, 1}, Engine::Vec2{1, -1}, Engine::Vec2{-1, -1}})
        path.push_back(eye.TransformPoint({corner * half, camera->nearClip}));
    // Starts at 1 because each stretch runs from the point before. The first one blocked settles
    // the answer.
    for (std::size_t i = 1; i < path.size(); ++i)
        if (Engine::Physics::Linecast(path[i - 1], path[i], solid))
            return true;
    return false;
}

Json Eye(const QOR::ZEPHON::VCT_Camera& rig, int hiddenFrames) {
    const auto hidden = EyeHidden(rig);
    if (!hidden)
        return {};
    // Both references can be followed without a check here, since EyeHidden gives a value only
    // when the camera and the pivot are set.
    const Engine::Vec3 at = rig.currentCameraReference->GetTransform().Position();
    const Engine::Vec3 car = rig.playerCarPivot->Position();
    return {{"x", at.x},
            {"y", at.y},
            {"z", at.z},
            {"hidden", *hidden},
            {"above", at.y - car.y},
            {"distance", glm::distance(at, car)},
            {"hiddenFrames", hiddenFrames}};
}

/// The traffic car nearest the player's: what it is, where it stands, how fast it goes and whether it is a wreck.
Json NearestTrafficCar(const Engine::Vec3& from) {
    const QOR::ZEPHON::KVTrafficAI* nearest = nullptr;
    // Inactive cars are passed over, and of two equally near the one found first stays.
    for (const auto& ai : Engine::FindAll<QOR::ZEPHON::KVTrafficAI>())
        if (ai->GetSceneObject().IsActiveInHierarchy() &&
            (!nearest || glm::distance(ai->GetTransform().Position(), from) <
                             glm::distance(nearest->GetTransform().Position(), from)))
            nearest = ai.Get();
    if (!nearest)
        return Json();
    const Engine::Vec3 at = nearest->GetTransform().Position();
    const auto body = nearest->GetComponent<Engine::Rigidbody>();
    // The gap runs between the two positions, not between the bodies, so it does not reach 0 when
    // the cars touch. Speed is turned from m/s into km/h: 10 becomes 36. A car without a rigidbody
    // reports a mass of 0.
    return {{"type", Engine::EnumName(nearest->myVehicleType)},
            {"x", at.x},
            {"z", at.z},
            {"gap", glm::distance(at, from)},
            {"speed", nearest->Speed() * 3.6f},
            {"mass", body ? body->Mass() : 0.f},
            {"onWheels", !nearest->simplePhysics},
            {"crashed", nearest->crashed},
            {"rammed", nearest->rammed}};
}

void ObserveCar(Json& state) {
    Json car;
    if (const auto controller = Engine::FindFirst<QOR::ZEPHON::VCT_CarControllerV3>()) {
        const Engine::Transform& transform = controller->GetTransform();
        const Engine::Vec3 position = transform.Position();
        const Engine::Vec3 forward = transform.Forward();
        car["x"] = position.x;
        car["y"] = position.y;
        car["z"] = position.z;
        // Degrees from the z axis towards x, between -180 and 180: facing along +z gives 0, along
        // +x 90, along -x -90.
        car["heading"] = std::atan2(forward.x, forward.z) * 180. / glm::pi<double>();
        // Nose up and right side up are positive, in degrees.
        car["pitch"] = std::asin(std::clamp(forward.y, -1.f, 1.f)) * 180. / glm::pi<double>();
        // Rounding can leave a unit vector's component a hair past 1, for which asin gives NaN;
        // the clamp prevents that, as it does for the pitch.
        car["roll"] = std::asin(std::clamp(-transform.Right().y, -1.f, 1.f)) * 180. / glm::pi<double>();
        car["grounded"] = controller->groundedWheels;
        car["speed"] = controller->speed;
        car["steer"] = controller->steerInput;
        // Text in both cases, so that reverse fits beside the numbers. Gears count from 0 inside
        // the controller: currentGear 0 shows as "1".
        car["gear"] = controller->direction == -1 ? std::string{"R"} : std::to_string(controller->currentGear + 1);
        car["shifting"] = controller->changingGear;
        car["clearAhead"] = ClearAhead(transform);
    }
    // Still null if no controller was found, as nothing has been assigned to it.
    state["car"] = car;
    const auto user = RozuVeviviv::CurrentUser<QOR::ZEPHON::ZEPHONUser>();
    const auto slot = user ? user->CurrentSlot() : nullptr;
    state["distance"] = slot ? Json(slot->TotalDistance()) : Json();
    const auto rewards = RozuVeviviv::CurrentAddonUserData<RozuVeviviv::RewardAddonUserData>(
        RozuVeviviv::RewardBackendAddon::ADDON_TOKEN);
    state["boxes"] = rewards ? Json(rewards->CurrentRewardCount()) : Json();
    const auto spawner = Engine::FindFirst<QOR::ZEPHON::KVTrafficSpawner>();
    const auto camera = Engine::FindFirst<QOR::ZEPHON::VCT_Camera>();
    state["camera"] = camera ? Json(Engine::EnumName(camera->cameraMode)) : Json();
    const auto crashed =
        std::ranges::count_if(Engine::FindAll<QOR::ZEPHON::KVTrafficAI>(), [](const auto& ai) { return ai->crashed; });
    // Null without a spawner, even if cars were counted above.
    state["traffic"] =
        spawner ? Json{{"active", spawner->ActiveCars()}, {"crashed", crashed}, {"target", spawner->amount}} : Json();
    // The spawner is asked for again because indexing a null Json turns it into an object: without
    // the check, "traffic" would hold just "nearest" instead of staying null.
    if (const auto controller = Engine::FindFirst<QOR::ZEPHON::VCT_CarControllerV3>(); controller && spawner)
        state["traffic"]["nearest"] = NearestTrafficCar(controller->GetTransform().Position());
}

/// The groups of tweens that are playing, by the paths of their objects.
Json PlayingTweens() {
    // Made an array from the start, so that nothing playing gives an empty list and not null, and
    // callers can loop over it or search it.
    Json playing = Json::array();
    for (const auto& group : Engine::FindAll<QOR::ZEPHON::QorUIFX_ComplexTween>())
        if (std::ranges::any_of(group->fx_Array, [](const auto& tween) { return tween && tween->isPlaying(); }))
            playing.push_back(group->GetSceneObject().Path());
    return playing;
}

/// Whether some traffic car has come up to a road block, closer than one that stops for it would.
bool TrafficAtRoadBlock() {
    const auto spawner = Engine::FindFirst<QOR::ZEPHON::KVTrafficSpawner>();
    if (!spawner)
        return false;
    // Includes blocks whose objects are inactive, unlike the list of closed ones in
    // AddGameCommands.
    for (const auto& block : Engine::FindAll<QOR::ZEPHON::KVRoadBlock>(Engine::Inactive::Include))
        for (const auto& car : spawner->TrafficCars())
            if (car && car->GetSceneObject().IsActiveInHierarchy()) {
                // In the block's own space the test is a box that turns with the block. A car at x
                // 1, z 4 is inside it, one at x 2, z 0 is not; height plays no part.
                const Engine::Vec3 at = block->GetTransform().InverseTransformPoint(car->GetTransform().Position());
                if (std::abs(at.x) < 1.6f && std::abs(at.z) < 4.5f)
                    return true;
            }
    return false;
}

/// The scripted moments of the traffic: whether each has happened, where it begins, and how far its own car is from
/// there.
Json EventTriggers() {
    Json triggers = Json::array();
    for (const auto& trigger : Engine::FindAll<QOR::ZEPHON::KVEventTrigger>()) {
        Json observed{{"triggered", trigger->isTriggered}};
        // A trigger without a manager or a starting point still gets its entry, with "triggered"
        // alone, so the list keeps one entry for each trigger found.
        if (trigger->manager && trigger->startingPoint.IsSet()) {
            const Engine::Vec3 start = trigger->manager->Point(trigger->startingPoint).point;
            observed["start"] = {start.x, start.z};
            // A straight line from the start, height included, not the length of the road driven.
            if (trigger->tAI)
                observed["carMoved"] = glm::distance(start, trigger->tAI->GetTransform().Position());
        }
        triggers.push_back(observed);
    }
    return triggers;
}

/// The effects of a pick-up that fly to a point: whether their particles are still out, and how far they are from
/// where they are going, on average.
Json PickUpFlights() {
    Json flights;
    // Shared by both kinds of effect below, which differ in where they keep their end point. One
    // without particles or without an end leaves no entry.
    const auto observe = [&flights](const QOR::ZEPHON::PickUpFeedback& effect, const Engine::Transform* end) {
        if (!effect.ItemFX || !end)
            return;
        Engine::ParticleSystem& system = *effect.ItemFX;
        const std::span<const Engine::Particle> particles = system.Particles();
        double distance = 0.;
        // Particles simulated in local space are brought into the world first, as the end point is
        // a world position.
        for (const Engine::Particle& particle : particles)
            distance += glm::distance(system.worldSpace ? particle.position
                                                        : system.GetTransform().TransformPoint(particle.position),
                                      end->Position());
        // The key is the class name, so of several effects of one class the last one observed
        // stays. Two particles 4 and 6 away give a "toEnd" of 5; with none it is null, which also
        // avoids dividing by zero.
        flights[effect.GetClassName()] = {
            {"particles", particles.size()},
            {"toEnd", particles.empty() ? Json() : Json(distance / static_cast<double>(particles.size()))}};
    };
    for (const auto& effect : Engine::FindAll<QOR::ZEPHON::QOR_CarRewardFX_UI>())
        observe(*effect, effect->EndPosition.Get());
    for (const auto& effect : Engine::FindAll<QOR::ZEPHON::QorUIFX_MoveParticleSystemFX>())
        observe(*effect, effect->movementTween ? effect->movementTween->targetPosition.Get() : nullptr);
    return flights;
}

/// The zones whose music and ambience play.
void ObserveAudio(Json& state) {
    const auto audio = QOR::ZEPHON::ManagerAudio::ValidInstance();
    // A missing manager carries through as null, so one check below covers both it and a missing
    // controller.
    const auto& music = audio ? audio->music_AudioControllerManager : nullptr;
    const auto& ambience = audio ? audio->ambient_AudioControllerManager : nullptr;
    state["music"] = music ? Json(Engine::EnumName(music->currentMusicZone)) : Json();
    state["ambience"] = ambience ? Json(Engine::EnumName(ambience->currentAmbientZone)) : Json();
}

void ObserveSettings(Json& state) {
    Json settings;
    const auto app = RozuVeviviv::GameApp::ValidInstance();
    // Without the app or its config the settings stay null; without the UI data only "language" is
    // left out.
    if (const auto config = app ? app->GetAppData<QOR::ZEPHON::ZEPHONAppConfig>() : nullptr) {
        settings["units"] = Engine::EnumName(config->Units);
        settings["control"] = Engine::EnumName(config->Control);
        settings["sensitivity"] = config->ControlSensitivity;
        settings["fx"] = config->FxVolume;
        settings["music"] = config->MusicVolume;
        settings["engine"] = config->CarFxVolume;
        if (const auto ui = config->GetAddonData<RozuVeviviv::UIAddonData>(RozuVeviviv::UIBackendAddon::ADDON_TOKEN))
            settings["language"] = Engine::EnumName(ui->Locale);
    }
    state["settings"] = settings;
}

}  // namespace

void AddGameCommands(Player& player) {
    player.AddObserver(ObserveCar);
    player.AddObserver(ObserveSettings);
    player.AddObserver(ObserveAudio);
    // Shared between the two callbacks below, which go on using it after this function has
    // returned; a local variable captured by reference would be gone by then.
    const auto blockedFrames = std::make_shared<int>(0);
    // Adds one for a frame however many cars are at blocks in it.
    player.AddEachFrame([blockedFrames] { *blockedFrames += TrafficAtRoadBlock() ? 1 : 0; });
    player.AddObserver([blockedFrames](Json& state) {
        Json closed = Json::array();
        for (const auto& block : Engine::FindAll<QOR::ZEPHON::KVRoadBlock>())
            closed.push_back(block->blockingPoints.size());
        state["roadBlocks"] = {{"closed", closed}, {"trafficFrames", *blockedFrames}};
        state["eventTriggers"] = EventTriggers();
        state["pickUpFlights"] = PickUpFlights();
    });
    // Each start of a group, in turn, so that one as short as a blink is seen too.
    const auto tweenStarts = std::make_shared<Json>(Json::array());
    // `playing` holds the list of the frame before, and a path missing from it counts as a start.
    // Lists of A, then A and B, then B, then A and B record A, B, A. The swap must come after the
    // comparison, or no start would be found.
    player.AddEachFrame([tweenStarts, playing = std::make_shared<Json>(Json::array())] {
        Json now = PlayingTweens();
        for (const Json& path : now)
            if (std::ranges::find(*playing, path) == playing->end())
                tweenStarts->push_back(path);
        *playing = std::move(now);
    });
    // The starts are copied, not cleared, so each observation lists them all from the beginning.
    player.AddObserver([tweenStarts](Json& state) {
        state["tweens"] = PlayingTweens();
        state["tweenStarts"] = *tweenStarts;
    });
    // The frames of this run in which the view was hidden.
    const auto hiddenFrames = std::make_shared<int>(0);
    // Frames without a camera, or in which the view is not asked about, add nothing.
    player.AddEachFrame([hiddenFrames] {
        const auto camera = Engine::FindFirst<QOR::ZEPHON::VCT_Camera>();
        *hiddenFrames += camera && EyeHidden(*camera).value_or(false) ? 1 : 0;
    });
    player.AddObserver([hiddenFrames](Json& state) {
        const auto camera = Engine::FindFirst<QOR::ZEPHON::VCT_Camera>();
        state["eye"] = camera ? Eye(*camera, *hiddenFrames) : Json();
    });
}

}  // namespace Script
