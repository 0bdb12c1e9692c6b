#pragma once

#include "tests/fixtures/TestGame.h"
#include "ui/UIBackendAddon.h"
#include "ui/windows/WindowViewController.h"

namespace Testing {

/// The game's own windows on the real application, from the home screen, with the audio manager beside them. Views
/// stay loaded once shown, so that a test can hold on to one.
class ScreensTest : public testing::Test {
protected:
    ScreensTest();

    static RozuVeviviv::WindowManager& Windows() { return *RozuVeviviv::FindWindowManager(); }
    static RozuVeviviv::WindowCfgPtr Cfg(const std::string& name);
    /// Navigates, and lets everything come to rest.
    void Go(const std::string& name, RozuVeviviv::ViewCfgPtr configuration = nullptr);
    void Rest() { game.Run(1.); }

    /// The view of a window that is loaded.
    template <class T>
    T& View(const std::string& name) {
        return *Windows().GetWindow(Cfg(name))->ViewController()->GetSceneObject().template GetComponent<T>();
    }

    TestGame game;
};

}  // namespace Testing
