/*
 * Converts between the world, clip space and the pixels of the camera's target. The conversions
 * share `HalfExtentAt`, so perspective and orthographic views need no separate code for screen
 * points. `Render` leaves the drawing to `Graphics`.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/runtime/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Ref<Camera> Camera::Main() {
    // The first match in the stage's order wins; with no match the result is null.
    for (Camera* camera : Service<Stage>().cameras)
        if (camera->GetSceneObject().Tag() == "MainCamera")
            return camera;
    return nullptr;
}

Rect Camera::PixelRect() const {
    const Vec2 size{targetTexture ? targetTexture->Size() : Screen::Size()};
    return Rect::Between(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
    // A side under one pixel counts as 1, so an empty viewport does not divide by zero.
    const Vec2 size = glm::max(PixelRect().Size(), 1.f);
    return size.x / size.y;
}

Vec2 Camera::HalfExtentAt(float distance, float aspect) const {
    // At 90 degrees the half height equals the distance; an orthographic view ignores the
    // distance.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * DegToRad);
    return {height * aspect, height};
}

Mat4 Camera::WorldToClip(float aspect) const {
    const Transform& transform = GetTransform();
    // The inverse of position and rotation only: the object's scale does not affect the view.
    const Mat4 view = glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
    const Vec2 half = HalfExtentAt(nearClip, aspect);
    return (orthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                         : glm::perspective(fieldOfView * DegToRad, aspect, nearClip, farClip)) *
           view;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 local = GetTransform().InverseTransformDirection(world - GetTransform().Position());
    const Rect pixels = PixelRect();
    return {pixels.Center() + Vec2{local} / HalfExtentAt(local.z, Aspect()) * pixels.Size() * 0.5f, local.z};
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    const Rect pixels = PixelRect();
    // Undoes `WorldToScreenPoint`, with `screen.z` giving the depth at which the extent is taken.
    const Vec2 across = (Vec2{screen} - pixels.Center()) * 2.f / pixels.Size() * HalfExtentAt(screen.z, Aspect());
    return GetTransform().Position() + GetTransform().TransformDirection({across, screen.z});
}

void Camera::Render() {
    Service<Graphics>().Render(*this);
}

}  // namespace Engine
