/*
 * Lets a script wait until a named window or popup is on top and takes input, and reports the
 * window state to observers. The wait polls once per step, and its failure message is built by the
 * same function that fills the observed state.
 */
#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "core/app/GameApp.h"
#include "engine/render/Camera.h"
#include "ui/UIBackendAddon.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Script {
namespace {

using namespace RozuVeviviv;
using Json = nlohmann::json;

constexpr double Patience = 60.;

// No window becomes a JSON null, which equals no name in the comparisons of IsOnTop.
Json NameOf(const Engine::Ref<Window>& window) {
    return window ? Json(window->Cfg()->AssetName()) : Json();
}

// All conditions must hold at once, so a window still in transition or behind the loading window
// does not count as reached.
bool TakesInput(const WindowManager& windows) {
    return windows.IsReady() && !windows.IsInTransition() && !windows.IsLoadingWindowShown() &&
           FindInputManager()->CurrentState() == InputManager::State::WaitingForInput;
}

bool IsOnTop(const std::string& name, bool asPopup) {
    const auto windows = FindWindowManager();
    if (!windows || !TakesInput(*windows))
        return false;
    // A window counts only while no popup is open over it.
    return asPopup ? NameOf(windows->CurrentPopup()) == name
                   : !windows->CurrentPopup() && NameOf(windows->CurrentWindow()) == name;
}

void ObserveWindows(Json& state) {
    const auto windows = FindWindowManager();
    state["window"] = windows ? NameOf(windows->CurrentWindow()) : Json();
    state["popup"] = windows ? NameOf(windows->CurrentPopup()) : Json();
    state["loading"] = windows && windows->IsLoadingWindowShown();
    const Engine::Ref<PopupWindow> popup = windows ? windows->CurrentPopup() : nullptr;
    state["backdrop"] = popup && popup->RenderedEffect() != nullptr;
    const Engine::Ref<Engine::Camera> camera = windows ? windows->GetCurrentGameplayCamera() : nullptr;
    state["sceneCamera"] = camera && camera->IsActiveAndEnabled();
}

void Until(Player& player, Arguments& arguments) {
    const std::string kind = arguments.Word(), name = arguments.Word();
    if (kind != "window" && kind != "popup")
        throw Failure("expected 'window' or 'popup'");
    const double deadline = player.GetClock().Seconds() + Patience;
    // Tested before the first step, so a window that is already on top costs no game time. The
    // deadline is measured on the player's clock.
    while (!IsOnTop(name, kind == "popup")) {
        if (player.GetClock().Seconds() > deadline) {
            Json found;
            ObserveWindows(found);
            throw Failure(fmt::format("after {} s there is still {}", Patience, Dump(found)));
        }
        player.Step();
    }
}

}  // namespace

void AddWindowCommands(Player& player) {
    player.AddCommand("until", Until);
    player.AddObserver(ObserveWindows);
}

}  // namespace Script
