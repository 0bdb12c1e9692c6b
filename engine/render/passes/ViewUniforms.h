#pragma once

#include "engine/render/Light.h"
#include "engine/render/View.h"

namespace Engine {

/// The sun, sky and surroundings that serve one camera. Each may be null.
struct Surroundings {
    explicit Surroundings(const Camera& camera);

    const Light* sun = nullptr;
    const Environment* environment = nullptr;
    Material* sky = nullptr;
};

/// What all draws of a view share, laid out as the `View` block of shaders/include/common, which explains the fields.
struct ViewUniforms {
    static constexpr std::size_t MaxLamps = 4;

    ViewUniforms() = default;
    ViewUniforms(const View& view, const Surroundings& surroundings);

    /// Turns a view's clip space upside down, for framebuffers that hold the top row first.
    void SetWorldToClip(const Mat4& upright);

    Mat4 worldToClip{1.f};
    Mat4 worldToShadow{1.f};
    Vec4 eye;
    Vec4 toSun;
    Vec4 sunLight;
    Vec4 skyLight;
    Vec4 groundLight;
    Vec4 fogColor;
    Vec4 fogRange;
    std::array<Vec4, MaxLamps> lampPosition, lampAxis, lampLight;

private:
    void SetFog();
    void SetLamps(const View& view);
};

}  // namespace Engine
