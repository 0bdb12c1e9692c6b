/*
 * Renders meshes to pictures on the CPU. Frame finds an eye position from which a mesh fills the
 * view, and a Studio made for that viewpoint takes triangles through Draw: it drops those facing
 * away, clips them, projects them and shades each sample that passes the depth test. Develop then
 * averages blocks of samples into pixels. Samples hold light that builds up over successive draws,
 * so the order of drawing matters for translucent surfaces.
 */
#include "tools/bake/picture/Rasteriser.h"

#include "tools/bake/mesh/Shapes.h"

#include <glm/gtc/color_space.hpp>

#include <algorithm>

namespace Bake {
namespace {

// Each pixel averages 3 x 3 samples, so a picture 256 wide is drawn 768 wide.
constexpr int SamplesPerSide = 3;
constexpr float NearPlane = 0.05f;
constexpr const char* ShadowMaterial = "shadow";

/// How a material answers the light.
struct Look {
    float diffuse = 1.f;
    float coat = 0.f;    ///< Share of the surroundings that a clear coat reflects when seen head-on.
    float mirror = 0.f;  ///< Share that is reflected in the surface's own colour.
    float glow = 0.f;
};

// A material without an entry is purely diffuse. That includes "headlamp" and the other switched
// lamps, which glow in a picture only once they are renamed to "lamp".
Look LookOf(const std::string& material) {
    if (material == "paint")
        return {.diffuse = 0.8f, .coat = 0.025f, .mirror = 0.25f};
    if (material == "plastic")
        return {.diffuse = 0.95f, .coat = 0.03f};
    if (material == "glass")
        return {.diffuse = 0.5f, .coat = 0.06f};
    if (material == "chrome")
        return {.diffuse = 0.45f, .mirror = 0.6f};
    if (material == "lamp" || material == "unlit" || material == ShadowMaterial)
        return {.diffuse = 0.f, .glow = 1.f};
    return {};
}

/// The studio's light arriving from a direction: a dark floor, a bright horizon, blue above and one long lamp.
glm::vec3 Surroundings(glm::vec3 direction) {
    const glm::vec3 floor = glm::mix(glm::vec3{0.10f}, glm::vec3{0.3f}, glm::smoothstep(0.f, 0.7f, -direction.y));
    const glm::vec3 sky =
        glm::mix(glm::vec3{1.7f, 1.65f, 1.6f}, glm::vec3{0.35f, 0.55f, 0.95f}, glm::smoothstep(0.f, 0.5f, direction.y));
    // The second smoothstep has its edges reversed and so falls as the direction rises. The lamp
    // is at full strength between 0.68 and 0.84, about 43 to 57 degrees above the horizon.
    const float lamp = glm::smoothstep(0.62f, 0.68f, direction.y) * glm::smoothstep(0.9f, 0.84f, direction.y);
    return glm::mix(floor, sky, glm::smoothstep(-0.03f, 0.03f, direction.y)) + 1.3f * lamp;
}

/// Columns: the viewer's right, up and forward.
glm::mat3 AxesOf(glm::vec3 direction) {
    // Looking along +z puts +x on the right. The direction must not be vertical, since its cross
    // product with the y axis would then be zero.
    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 right = glm::normalize(glm::cross({0.f, 1.f, 0.f}, forward));
    return {right, glm::cross(forward, right), forward};
}

class Studio {
public:
    // The key light is fixed to the viewer's axes, to the left, above and behind, so a mesh is lit
    // alike from whichever side it is seen. The focal length is in samples: 768 rows and a field
    // of view of 16 degrees give about 2732.
    Studio(const Viewpoint& viewpoint, glm::ivec2 size)
        : m_eye(viewpoint.position), m_axes(AxesOf(viewpoint.target - viewpoint.position)),
          m_keyLight(glm::normalize(m_axes * glm::vec3{-0.45f, 0.75f, -0.55f})), m_size(size * SamplesPerSide),
          m_focalLength(float(m_size.y) * 0.5f / std::tan(glm::radians(viewpoint.fieldOfView) * 0.5f)),
          m_samples(std::size_t(m_size.x * m_size.y)) {}

    /// A surface that `covers` hides what lies behind it without showing itself.
    void Draw(const std::string& material, const std::vector<Triangle>& triangles, Colour tint, bool covers = false) {
        const Look look = LookOf(material);
        for (Triangle triangle : triangles) {
            if (glm::dot(FaceNormal(triangle), m_eye - triangle[0].position) <= 0.f)
                continue;
            // Colours are multiplied in linear light. The triangle is a copy, so the mesh keeps
            // its own colours.
            for (Vertex& vertex : triangle)
                vertex.colour = glm::convertSRGBToLinear(vertex.colour) * glm::convertSRGBToLinear(tint);
            // Clipping leaves up to four corners, which are filled as a fan around the first. With
            // none left the loop does not run.
            const std::vector<Vertex> visible = ClipToNearPlane(triangle);
            for (std::size_t i = 2; i < visible.size(); ++i)
                Fill({visible[0], visible[i - 1], visible[i]}, look, covers);
        }
    }

    Engine::Bitmap Develop() const {
        Engine::Bitmap picture{m_size / SamplesPerSide, Engine::PixelFormat::Rgba8};
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x)
                picture.Set(x, y, Engine::Color::FromVec4(Resolve(x * SamplesPerSide, y * SamplesPerSide)));
        return picture;
    }

private:
    struct Sample {
        glm::vec4 light{0.f};  ///< Linear, multiplied by its opacity.
        float nearness = 0.f;  ///< One over the depth.
    };

    float Depth(const Vertex& vertex) const { return glm::dot(vertex.position - m_eye, m_axes[2]); }

    std::vector<Vertex> ClipToNearPlane(const Triangle& triangle) const {
        std::vector<Vertex> kept;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vertex& a = triangle[i];
            const Vertex& b = triangle[(i + 1) % 3];
            if (Depth(a) >= NearPlane)
                kept.push_back(a);
            // The edge crosses the plane, so its two depths differ and the division is sound.
            // Depths of 0.01 and 0.09 give 0.5, the middle of the edge.
            if ((Depth(a) >= NearPlane) != (Depth(b) >= NearPlane))
                kept.push_back(Mix(a, b, (NearPlane - Depth(a)) / (Depth(b) - Depth(a))));
        }
        return kept;
    }

    void Fill(const Triangle& triangle, const Look& look, bool covers) {
        std::array<glm::vec2, 3> at;
        glm::vec3 nearness;
        for (std::size_t i = 0; i < 3; ++i) {
            // With the vector on the left, the product is its dot product with each axis: right,
            // up and depth.
            const glm::vec3 seen = (triangle[i].position - m_eye) * m_axes;
            nearness[int(i)] = 1.f / seen.z;
            // Rows count downwards, hence the negated height. Clipping has kept the depth at 0.05
            // or more, up to rounding.
            at[i] = glm::vec2{m_size} * 0.5f + glm::vec2{seen.x, -seen.y} * m_focalLength / seen.z;
        }
        // Twice the triangle's area in samples, and positive when its corners run clockwise on the
        // screen. Leaving at zero also protects the division by it below.
        const float area = Cross(at[1] - at[0], at[2] - at[0]);
        if (area <= 0.f)
            return;
        const glm::ivec2 from = glm::max(glm::min(at[0], glm::min(at[1], at[2])), 0.f);
        const glm::ivec2 to = glm::min(glm::max(at[0], glm::max(at[1], at[2])), glm::vec2{m_size - 1});

        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const glm::vec2 p = glm::vec2{x, y} + 0.5f;
                glm::vec3 weights{Cross(at[1] - p, at[2] - p), Cross(at[2] - p, at[0] - p),
                                  Cross(at[0] - p, at[1] - p)};
                if (weights.x < 0.f || weights.y < 0.f || weights.z < 0.f)
                    continue;
                // One over the depth varies evenly across the screen, but the depth itself does
                // not. Halfway between corners at depths 1 and 3 the weights become 0.5 and 0.167,
                // their sum 0.667 means a depth of 1.5, and dividing by it gives 0.75 and 0.25,
                // the true shares of the corners.
                weights *= nearness / area;
                const float here = weights.x + weights.y + weights.z;
                Sample& sample = m_samples[std::size_t(y) * std::size_t(m_size.x) + std::size_t(x)];
                // At equal depth the earlier surface stays.
                if (here <= sample.nearness)
                    continue;
                const glm::vec4 light = Shade(triangle, weights / here, look);
                // New light goes over what the sample holds, scaled by the opacity left. A
                // covering surface adds nothing but still dims: at an opacity of 0.4 it leaves 60%
                // of the light behind it. The depth is recorded even for translucent surfaces, so
                // whatever is drawn later behind them is lost.
                sample = {(covers ? glm::vec4{0.f} : light) + sample.light * (1.f - light.a), here};
            }
        }
    }

    glm::vec4 Shade(const Triangle& triangle, glm::vec3 weights, const Look& look) const {
        const auto blend = [&](auto field) {
            return triangle[0].*field * weights.x + triangle[1].*field * weights.y + triangle[2].*field * weights.z;
        };
        const Colour colour = blend(&Vertex::colour);
        const glm::vec3 normal = glm::normalize(blend(&Vertex::normal));
        const glm::vec3 ray = glm::normalize(blend(&Vertex::position) - m_eye);

        const glm::vec3 ambient = glm::mix(glm::vec3{0.16f}, glm::vec3{0.5f, 0.53f, 0.6f}, normal.y * 0.5f + 0.5f);
        const glm::vec3 lit = ambient + glm::vec3{0.8f, 0.77f, 0.7f} * std::max(glm::dot(normal, m_keyLight), 0.f);
        const glm::vec3 reflected = Surroundings(glm::reflect(ray, normal));
        glm::vec3 light = glm::vec3{colour} * (lit * look.diffuse + reflected * look.mirror + look.glow);
        if (look.coat > 0.f) {
            const float grazing = 1.f - std::abs(glm::dot(ray, normal));
            // The coat reflects more at a glancing angle: plastic goes from 0.03 head-on to 0.33
            // edge-on.
            light = glm::mix(light, reflected, look.coat + 0.3f * grazing * grazing * grazing * grazing * grazing);
        }
        // Light is capped before it is multiplied by the opacity, as Sample expects.
        return {glm::min(light, 1.f) * colour.a, colour.a};
    }

    Colour Resolve(int left, int top) const {
        glm::vec4 sum{0.f};
        for (int y = top; y < top + SamplesPerSide; ++y)
            for (int x = left; x < left + SamplesPerSide; ++x)
                sum += m_samples[std::size_t(y) * std::size_t(m_size.x) + std::size_t(x)].light;
        if (sum.a <= 0.f)
            return Colour{0.f};
        // Dividing by the summed opacity keeps empty samples from darkening an edge: three opaque
        // red samples out of nine give pure red at an alpha of one third.
        return {glm::convertLinearToSRGB(glm::vec3{sum} / sum.a), sum.a / (SamplesPerSide * SamplesPerSide)};
    }

    // Members are initialised in this order, and later ones use earlier ones: the key light needs
    // the axes, and the focal length and the samples need the size.
    glm::vec3 m_eye;
    glm::mat3 m_axes;
    glm::vec3 m_keyLight;
    glm::ivec2 m_size;
    float m_focalLength;
    std::vector<Sample> m_samples;
};

}  // namespace

Engine::Bitmap Photograph(const Mesh& mesh, const Viewpoint& viewpoint, glm::ivec2 size, Colour paint) {
    Studio studio{viewpoint, size};
    for (const auto& [material, triangles] : mesh.parts)
        if (material != ShadowMaterial)
            studio.Draw(material, triangles, material == "paint" ? paint : Colour{1.f});
    // The shadow comes last: being drawn records its depth, which would reject any solid behind it
    // that followed.
    if (const auto shadow = mesh.parts.find(ShadowMaterial); shadow != mesh.parts.end())
        studio.Draw(shadow->first, shadow->second, Colour{1.f});
    return studio.Develop();
}

Engine::Bitmap PhotographPaint(const Mesh& mesh, const Viewpoint& viewpoint, glm::ivec2 size) {
    Studio studio{viewpoint, size};
    for (const auto& [material, triangles] : mesh.parts)
        if (material != ShadowMaterial)
            studio.Draw(material, triangles, Colour{1.f}, material != "paint");
    return studio.Develop();
}

Viewpoint Frame(const Mesh& mesh, glm::vec3 direction, float fieldOfView, float aspect) {
    constexpr float Filled = 0.88f;
    Mesh solid = mesh;
    // The shadow does not count towards the fit, so it may run past the frame.
    solid.Take(ShadowMaterial);
    const glm::mat3 axes = AxesOf(direction);
    const glm::vec2 slope = glm::vec2{aspect, 1.f} * std::tan(glm::radians(fieldOfView) * 0.5f) * Filled;

    // Slide each of the view's four side planes up to the mesh; the eye is where opposite ones meet.
    glm::vec2 low{1e9f};
    glm::vec2 high{-1e9f};
    solid.Edit([&](const Vertex& vertex) {
        const glm::vec3 seen = vertex.position * axes;
        // A vertex is in view while its offset from the eye is at most `slope` times its depth
        // from it. `low` and `high` hold the tightest such limit on either side.
        low = glm::min(low, glm::vec2{seen} + slope * seen.z);
        high = glm::max(high, glm::vec2{seen} - slope * seen.z);
    });
    // For corners at -1 and 1, both at depth 0, and a slope of 0.1, `low` is -1 and `high` is 1,
    // which puts the eye at -10. The smaller of the two axes' depths is the one farther back,
    // where both fit.
    const glm::vec2 depth = (low - high) / (2.f * slope);
    const glm::vec3 eye = axes * glm::vec3{(low + high) * 0.5f, std::min(depth.x, depth.y)};
    return {eye, eye + axes[2], fieldOfView};
}

}  // namespace Bake
