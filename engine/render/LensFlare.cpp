/*
 * Draws a row of glare spots on the line from the sun through the middle of the screen. Once a
 * frame HandleLateUpdate picks the one camera that shows them and moves the visibility towards 1
 * or 0, depending on whether the sun is in sight. WorldBounds and Collect then work from that
 * stored camera and visibility, so a change of camera or a newly hidden sun reaches the picture
 * only through the next late update.
 */
#include "engine/render/LensFlare.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

constexpr float OcclusionDistance = 600.f;

/// Safely inside the camera's depth range.
float DrawingDistance(const Camera& camera) {
    return Lerp(camera.nearClip, camera.farClip, 0.01f);
}

}  // namespace

// The glare is in the lens, so of several cameras that share the screen only the last one draws it.
Camera* LensFlare::ChooseCamera() const {
    // The comparison with >= gives a tie in depth to the camera that comes later in the list.
    Camera* last = nullptr;
    for (Camera* camera : Service<Stage>().cameras)
        if (!camera->targetTexture && !camera->orthographic &&
            camera->cullingMask.Contains(GetSceneObject().GetLayer()) && (!last || camera->depth >= last->depth))
            last = camera;
    return last;
}

std::optional<Vec2> LensFlare::SunOnScreen(const Camera& camera) const {
    const Vec3 toSun = camera.GetTransform().InverseTransformDirection(-GetTransform().Forward());
    // A direction at or behind the camera's side plane has no place on the screen, and the
    // division below needs a z well above zero.
    if (toSun.z < 0.01f)
        return std::nullopt;
    return Vec2{toSun} / camera.HalfExtentAt(toSun.z, camera.Aspect());
}

bool LensFlare::IsSunInSight(const Camera& camera) const {
    const std::optional<Vec2> sun = SunOnScreen(camera);
    // The margin above 1 keeps the glare until the sun is slightly past the edge. The ray is cast
    // last, only for a sun within the view.
    return sun && std::max(std::abs(sun->x), std::abs(sun->y)) < 1.05f &&
           !Physics::Raycast(camera.GetTransform().Position(), -GetTransform().Forward(), OcclusionDistance, occluders);
}

void LensFlare::HandleLateUpdate() {
    m_camera = ChooseCamera();
    const float wanted = m_camera && IsSunInSight(*m_camera) ? 1.f : 0.f;
    // At a fadeSpeed of 3 a whole fade takes a third of a second.
    m_visibility = MoveTowards(m_visibility, wanted, fadeSpeed * Time::UnscaledDeltaTime());
}

Bounds LensFlare::WorldBounds() const {
    if (!m_camera || m_visibility <= 0.f)
        return {};
    // A box around the camera itself, since the spots hang in front of it and not at this object's
    // place.
    return Bounds::Around(m_camera->GetTransform().Position(), Vec3{2.f * DrawingDistance(*m_camera)});
}

void LensFlare::Collect(DrawList& list, float distance) {
    const View& view = list.view;
    const std::optional<Vec2> sun = SunOnScreen(view.camera);
    if (m_camera != &view.camera || !sun)
        return;
    const float depth = DrawingDistance(view.camera);
    const Vec2 half = view.camera.HalfExtentAt(depth, view.aspect);
    const Mat4 cameraToWorld = glm::translate(Mat4{1.f}, view.eye) * glm::mat4_cast(view.rotation);
    for (const Element& element : elements) {
        // Position 0 keeps the sun's own offset, 1 brings it to zero, and 2 mirrors it: a sun at x
        // 0.8 puts that spot at -0.8.
        const Mat4 centered = glm::translate(cameraToWorld, Vec3{*sun * (1.f - element.position) * half, depth});
        const Color color = element.color * tint * Colors::White.WithAlpha(brightness * m_visibility);
        list.Add({Service<Stage>().quad.get(), nullptr, material.get()},
                 glm::scale(centered, Vec3{element.size * 2.f * half.y}), color, distance);
    }
}

}  // namespace Engine
