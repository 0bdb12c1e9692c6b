/*
 * Copies the screen through a camera into a texture, on request with a canvas drawn in, and puts
 * such a texture on an image. The canvas version lends the canvas to the camera and then uses the
 * plain version.
 */
#include "ui/windows/ScreenUtils.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Service.h"

namespace RozuVeviviv::ScreenUtils {

using namespace Engine;

namespace {

/// Makes a canvas appear in a camera's picture for as long as this lives.
class CanvasLoan {
public:
    CanvasLoan(Canvas& canvas, Camera& camera)
        : m_canvas(canvas), m_camera(std::exchange(canvas.worldCamera, camera)),
          m_mode(std::exchange(canvas.renderMode, Canvas::RenderMode::ScreenSpaceCamera)) {}
    CanvasLoan(const CanvasLoan&) = delete;
    ~CanvasLoan() {
        m_canvas.worldCamera = m_camera;
        m_canvas.renderMode = m_mode;
    }

private:
    Canvas& m_canvas;
    Ref<Camera> m_camera;
    Canvas::RenderMode m_mode;
};

}  // namespace

std::shared_ptr<Texture> ScreenToTexture(Camera& camera, int effectDownsampleFactor) {
    // A factor of 2 turns 1920 x 1080 into 960 x 540; zero and negative factors count as 1, which
    // also avoids dividing by zero.
    return Service<Graphics>().Capture(camera, Screen::Size() / std::max(effectDownsampleFactor, 1));
}

std::shared_ptr<Texture> ScreenToTexture(Camera& camera, Canvas& canvas, int effectDownsampleFactor) {
    // Needs its name: an unnamed temporary would give the canvas back before the capture.
    const CanvasLoan loan{canvas, camera};
    return ScreenToTexture(camera, effectDownsampleFactor);
}

void SetBackground(const Ref<RawImage>& image, std::shared_ptr<Texture> texture) {
    if (!image)
        return;
    image->color = Engine::Colors::White.WithAlpha(texture ? 1.f : 0.f);
    if (texture)
        image->SetEnabled(true);
    // Moved last, as the lines above still test it.
    image->texture = std::move(texture);
}

}  // namespace RozuVeviviv::ScreenUtils
