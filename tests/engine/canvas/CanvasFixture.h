#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/TouchTargets.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "tests/fixtures/GameContent.h"

namespace Testing {

/// A 1280x720 screen with the game's fonts, icons and parts, and one canvas.
class CanvasFixture : public ::testing::Test {
protected:
    /// `children` is the inside of a YAML map.
    void Show(const std::string& children) {
        root = world.Instantiate("{components: {Canvas: }, children: {" + children + "}}");
        world.Step();
    }

    template <class T>
    T& Get(std::string_view path) const {
        return *root->GetTransform().Find(path)->GetComponent<T>();
    }

    /// In whole pixels from the top left, as content counts.
    glm::ivec4 Box(std::string_view path) const {
        const auto& rect = Get<Engine::RectTransform>(path);
        const Engine::Vec2 half = rect.Size() / 2.f;
        const Engine::Vec2 min = rect.LocalToScreen(-half), max = rect.LocalToScreen(half);
        return glm::round(Engine::Vec4{min.x, Engine::Canvases::ScreenSize().y - max.y, max - min});
    }

    Engine::Vec2 Middle(std::string_view path) const { return Get<Engine::RectTransform>(path).LocalToScreen({}); }

    void Tap(Engine::Vec2 point) {
        input.FingerDown(0, point);
        input.FingerUp(0);
        world.Step(2);
    }

    TestWorld world{GameContent()};
    Engine::Input& input = Engine::Service<Engine::Input>();
    Engine::Ref<Engine::SceneObject> root;
};

}  // namespace Testing

namespace glm {

inline void PrintTo(const ivec4& box, std::ostream* out) {
    *out << box.x << ", " << box.y << ", " << box.z << " x " << box.w;
}

}  // namespace glm
