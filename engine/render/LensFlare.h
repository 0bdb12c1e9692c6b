#pragma once

#include "engine/render/Renderer.h"
#include "engine/runtime/Layers.h"

namespace Engine {

class Camera;

/// The glare of a sun that shines along this object's z axis: spots on the line from the sun through the middle of
/// the screen. It fades out while the sun is out of view or a collider hides it.
class LensFlare : public Renderer {
public:
    struct Element {
        float position = 0.f;  ///< 0 on the sun, 1 in the middle of the screen.
        float size = 0.1f;     ///< As a share of the screen's height.
        Color color;
        ENGINE_RECORD(Element, position, size, color)
    };

    std::vector<Element> elements;
    float brightness = 1.f;
    float fadeSpeed = 3.f;  ///< Whole fades per second.
    LayerMask occluders = LayerMask::All();

    /// 0 while it is hidden, 1 when it shows fully.
    float Visibility() const { return m_visibility; }

    void HandleLateUpdate() override;

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, float distance) override;

    ENGINE_CLASS(LensFlare, Renderer, elements, brightness, fadeSpeed, occluders)

private:
    Camera* ChooseCamera() const;
    /// -1..1 across the camera's view; nothing when the sun is behind it.
    std::optional<Vec2> SunOnScreen(const Camera& camera) const;
    bool IsSunInSight(const Camera& camera) const;

    Ref<Camera> m_camera;
    float m_visibility = 0.f;
};

}  // namespace Engine
