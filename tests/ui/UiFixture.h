#pragma once

#include "tests/fixtures/TestGame.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/WindowViewController.h"

namespace Testing {

/// A small interface on the real application. Home (level 0) leads to Garage and Shop (1), and those to Paint (2) and
/// back. Info and Blurred can be dismissed, Modal cannot, and HomeOnly opens over Home alone.
class UiTest : public testing::Test {
protected:
    struct Setup {
        bool animated = false;
        std::string addonFields;  ///< Further lines of the UI add-on's configuration.
        std::function<void(TestWorld&)> prepare;
    };

    /// Begins the game anew.
    void Start(const Setup& setup);
    void Start() { Start({}); }

    static RozuVeviviv::WindowCfgPtr Cfg(const std::string& name);
    static RozuVeviviv::WindowManager& Windows() { return *RozuVeviviv::FindWindowManager(); }
    static bool InputIsLocked();

    /// Navigates, and lets everything come to rest.
    void Go(const std::string& name);
    void Rest() { game->Run(1.); }

    /// "Garage Home | Modal Info": the history and the popups, each from the top.
    static std::string Where();
    /// The names of the windows whose views exist.
    static std::string Loaded();
    /// The hooks that the views have seen since the last call, joined by commas.
    static std::string Hooks();

    std::optional<TestGame> game;
};

}  // namespace Testing
