#pragma once

#include "app/Application.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "tests/support/TestWorld.h"

/// An engine with the game's shaders and materials, and a screen of 64 by 32 pixels.
class RenderWorld : public Testing::TestWorld, public testing::Test {
protected:
    RenderWorld() : TestWorld({.types = App::AllClasses(), .withPack = true}) {
        Engine::Service<Engine::Window>().SetSize({64, 32});
    }

    using TestWorld::Run;

    /// The component of that class on the object that `yaml` describes.
    template <class T>
    T& Make(std::string_view yaml) {
        return *Instantiate(yaml).GetComponent<T>();
    }

    static Engine::Graphics& GetGraphics() { return Engine::Service<Engine::Graphics>(); }
};
