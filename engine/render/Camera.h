#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/render/Stage.h"
#include "engine/runtime/Layers.h"

#include <array>

namespace Engine {

/// Looks along its object's z axis, and draws what it sees to the screen or into a texture in every frame.
class Camera : public OnStage<Camera, &Stage::cameras> {
public:
    /// What the camera does to its viewport first.
    enum class Clear {
        Sky,    ///< The environment's sky, or the background colour where there is none.
        Color,  ///< The background colour.
        Depth,  ///< Keeps the picture of the cameras before it, and draws in front of that.
    };

    float fieldOfView = 60.f;  ///< Degrees from the bottom to the top.
    bool orthographic = false;
    float orthographicSize = 5.f;  ///< Half the height of the view, in metres.
    float nearClip = 0.3f;
    float farClip = 1000.f;
    float depth = 0.f;  ///< A higher one draws later.
    Clear clear = Clear::Sky;
    Color backgroundColor{0.1f, 0.12f, 0.16f};
    Rect viewport{0.f, 0.f, 1.f, 1.f};  ///< As shares of the target, from its bottom left.
    LayerMask cullingMask = LayerMask::All();
    std::array<float, LayerCount> layerCullDistances{};  ///< 0 leaves a layer to the far plane.
    bool fog = true;                                     ///< An orthographic camera never has any.
    std::shared_ptr<RenderTexture> targetTexture;        ///< None draws to the screen.

    /// The first one that is switched on and whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    /// The viewport in pixels of the target, from its bottom left.
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 WorldToClip(float aspect) const;

    /// x and y are pixels of the target from its bottom left, z is metres in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    /// Half the width and height of what it sees at that distance.
    Vec2 HalfExtentAt(float distance, float aspect) const;

    /// Draws into `targetTexture` now, switched on or not. Does nothing in a game that draws no pictures.
    void Render();

    ENGINE_CLASS(Camera, Component, fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, clear,
                 backgroundColor, viewport, cullingMask, fog, targetTexture)
};

/// Blurs what the camera on the same object has drawn into its texture.
class BlurEffect : public Component {
public:
    float radius = 0.02f;  ///< As a share of the picture's height.
    Color tint;

    ENGINE_CLASS(BlurEffect, Component, radius, tint)
};

}  // namespace Engine
