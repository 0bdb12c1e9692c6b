/*
 * Works out what the shaders need to know about one camera's view. Surroundings first picks the
 * sun, environment and sky from the stage's lists, and the ViewUniforms constructor then turns
 * that choice and the view into vectors. Spare fourth components carry further values, such as the
 * game time in eye and the lamp count in sunLight.
 */
#include "engine/render/passes/ViewUniforms.h"

#include "engine/render/Camera.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Time.h"

namespace Engine {
namespace {

bool Serves(const Component& component, const Camera& camera) {
    return camera.cullingMask.Contains(component.GetSceneObject().GetLayer());
}

// Squaring approximates the step from display values to linear light: 0.5 becomes 0.25, and an
// intensity of 2 brings it to 0.5. The intensity itself is not squared.
Vec4 Linear(Color color, float intensity = 1.f) {
    return {color.Rgb() * color.Rgb() * intensity, 0.f};
}

}  // namespace

Surroundings::Surroundings(const Camera& camera) {
    const Stage& stage = Service<Stage>();
    // Later entries overwrite earlier ones, so the last directional light that the camera's
    // culling mask admits wins.
    for (const Light* light : stage.lights)
        if (light->type == Light::Type::Directional && Serves(*light, camera))
            sun = light;
    for (const Environment* candidate : stage.environments)
        if (Serves(*candidate, camera))
            environment = candidate;
    sky = environment ? environment->sky.get() : nullptr;
    // Runs after the environment's sky is set, because clouds that bring a sky of their own
    // replace it.
    for (const Clouds* clouds : stage.clouds)
        if (clouds->sky && Serves(*clouds, camera))
            sky = clouds->sky.get();
}

ViewUniforms::ViewUniforms(const View& view, const Surroundings& surroundings) : eye(view.eye, Time::GameTime()) {
    SetWorldToClip(view.worldToClip);

    if (const Light* sun = surroundings.sun) {
        toSun = {-sun->GetTransform().Forward(), 0.f};
        sunLight = Linear(sun->color, sun->intensity);
    } else {
        // A model that nobody has lit is lit from over the viewer's shoulder.
        toSun = {view.rotation * glm::normalize(Vec3{-0.4f, 0.7f, -0.6f}), 0.f};
        sunLight = Linear(Colors::White, surroundings.environment ? 0.f : 0.7f);
    }
    const Environment plain;
    const Environment& environment = surroundings.environment ? *surroundings.environment : plain;
    skyLight = Linear(environment.skyLight);
    groundLight = Linear(environment.groundLight);

    // Must come after sunLight is assigned, which would reset the lamp count to 0.
    SetLamps(view);
    if (view.camera.fog && !view.camera.orthographic)
        SetFog();
}

void ViewUniforms::SetWorldToClip(const Mat4& upright) {
    worldToClip = glm::scale(Mat4{1.f}, {1.f, -1.f, 1.f}) * upright;
}

void ViewUniforms::SetFog() {
    const ShaderGlobals& globals = Service<ShaderGlobals>();
    const float start = globals.FindFloat(ShaderGlobals::FogStart).value_or(0.f);
    const float end = globals.FindFloat(ShaderGlobals::FogEnd).value_or(0.f);
    fogColor = {globals.FindColor(ShaderGlobals::FogColor).value_or(Colors::White).Rgb(),
                Clamp01(globals.FindFloat(ShaderGlobals::FogOpacity).value_or(0.f))};
    // The second number is a factor per unit of distance: a fog from 50 to 250 gives 1 / 200 =
    // 0.005. The lower bound of 1 keeps equal or reversed ends from dividing by zero.
    fogRange = {start, 1.f / std::max(end - start, 1.f), 0.f, 0.f};
}

void ViewUniforms::SetLamps(const View& view) {
    std::vector<const Light*> lamps;
    for (const Light* light : Service<Stage>().lights)
        if (light->type != Light::Type::Directional && light->intensity > 0.01f && light->range > 0.f &&
            Serves(*light, view.camera) &&
            view.frustum.Touches(Bounds::Around(light->GetTransform().Position(), Vec3{2.f * light->range})))
            lamps.push_back(light);
    // Nearest to the eye first, so that the cut to MaxLamps drops the farthest: of six lamps, four
    // stay. Lamps at equal distance keep the stage's order.
    std::ranges::stable_sort(
        lamps, {}, [&view](const Light* lamp) { return SqrMagnitude(lamp->GetTransform().Position() - view.eye); });
    lamps.resize(std::min(lamps.size(), MaxLamps));

    sunLight.w = float(lamps.size());
    for (std::size_t i = 0; const Light* lamp : lamps) {
        // A cosine of -3 puts every direction well inside the cone.
        const float cone =
            lamp->type == Light::Type::Spot ? std::cos(std::max(lamp->spotAngle, 1.f) * 0.5f * DegToRad) : -3.f;
        lampPosition[i] = {lamp->GetTransform().Position(), 1.f / (lamp->range * lamp->range)};
        lampAxis[i] = {lamp->GetTransform().Forward(), cone};
        lampLight[i++] = Linear(lamp->color, lamp->intensity);
    }
}

}  // namespace Engine
