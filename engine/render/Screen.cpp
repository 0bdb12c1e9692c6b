/*
 * Converts between window, screen and scene sizes, keeping the scene's resolution as a factor of
 * the window's size.
 */
#include "engine/render/Screen.h"

#include "engine/platform/Window.h"
#include "engine/runtime/Service.h"

namespace Engine::Screen {
namespace {

struct SceneScale {
    Vec2 factor{1.f};
};

}  // namespace

PixelSize Size() {
    return Service<Window>().Size();
}

float DotsPerInch() {
    return Service<Window>().DotsPerInch();
}

PixelSize Resolution() {
    return glm::max(PixelSize{glm::round(Vec2{Size()} * Service<SceneScale>().factor)}, 1);
}

void SetResolution(PixelSize resolution) {
    // With a window of 1920x1080, asking for 960x540 stores 0.5; after a resize to 1280x720,
    // Resolution gives 640x360.
    Service<SceneScale>().factor = Vec2{resolution} / Vec2{Size()};
}

Vec2 FromWindow(float x, float y) {
    const float density = Service<Window>().PixelDensity();
    // Window positions count down from the top, hence the flip.
    return {x * density, float(Height()) - y * density};
}

}  // namespace Engine::Screen
