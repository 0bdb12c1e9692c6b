#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "core/app/GameApp.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/EnumNames.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VCT_CarControllerV3.h"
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
    const Engine::LayerMask ignored = Engine::LayerMask::Named({"Player", "Triggers", "Ground", "UI"});
    Engine::Vec3 forward = car.Forward();
    forward.y = 0.f;
    if (glm::length(forward) < 1e-3f)
        return 0.;
    forward = glm::normalize(forward);
    const auto hit = Engine::Physics::Raycast(car.Position() + Engine::Vec3{0.f, 1.f, 0.f} + forward * 3.f, forward,
                                              LookAhead, ~ignored);
    return hit ? hit->distance : LookAhead;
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
        car["heading"] = std::atan2(forward.x, forward.z) * 180. / glm::pi<double>();
        // Nose up and right side up are positive, in degrees.
        car["pitch"] = std::asin(std::clamp(forward.y, -1.f, 1.f)) * 180. / glm::pi<double>();
        car["roll"] = std::asin(std::clamp(-transform.Right().y, -1.f, 1.f)) * 180. / glm::pi<double>();
        car["grounded"] = controller->groundedWheels;
        car["speed"] = controller->speed;
        car["steer"] = controller->steerInput;
        car["gear"] = controller->direction == -1 ? std::string{"R"} : std::to_string(controller->currentGear + 1);
        car["shifting"] = controller->changingGear;
        car["clearAhead"] = ClearAhead(transform);
    }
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
    state["traffic"] = spawner ? Json{{"active", spawner->ActiveCars()}, {"target", spawner->amount}} : Json();
}

void ObserveSettings(Json& state) {
    Json settings;
    const auto app = RozuVeviviv::GameApp::ValidInstance();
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
}

}  // namespace Script
