#pragma once

#include "engine/content/Asset.h"
#include "engine/math/Vector.h"
#include "engine/render/gl/Gl.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// How much work a lit surface does. A shader is compiled once for each that is used.
enum class Lighting { PerVertex, PerPixel, PerPixelWithShadow };

/// One GLSL file with both stages. A line `#include "asset path"` brings in a text file. The uniforms whose names begin
/// with an underscore are the properties that materials set; `// = 1 1 1 1` after one gives its default.
class Shader : public Asset {
public:
    struct Property {
        enum class Type { Float, Color, Texture, CubeMap };

        std::string name;
        Type type = Type::Float;
        Vec4 fallback;
    };

    struct Compiled {
        Gl::Program program;
        std::vector<int> locations;  ///< Of each property.
    };

    /// Where the renderer puts what every shader shares. The textures of a material take the units that follow.
    static constexpr int ViewBlockBinding = 0;
    static constexpr int ShadowMapUnit = 0;

    explicit Shader(std::span<const std::uint8_t> file) : m_source(AsText(file)) {}
    ~Shader() override;

    void ResolveNames(Content& content) override;

    const std::vector<Property>& Properties() const { return m_properties; }
    const Property* FindProperty(std::string_view name) const;
    /// Whether it reads the game time, and so may look different in every frame.
    bool ReadsTime() const { return m_readsTime; }

    /// Makes it the current program, compiling it if need be.
    const Compiled& Use(Gl::Device& device, Lighting lighting);
    /// Whether it holds a linked program for that lighting.
    bool IsCompiled(Lighting lighting) const { return bool(m_compiled[static_cast<std::size_t>(lighting)].program); }
    /// Lets go of the programs of every shader lit per pixel, when none of the device's last `frames` frames has
    /// used a shader lit so: such programs are only wanted again where a scene or a quality level asks for that
    /// lighting, and then they are linked again as they are drawn. A driver holds more than a megabyte for each.
    /// Returns whether it let go of any.
    static bool LetGoOfIdleLighting(const Gl::Device& device, std::uint64_t frames);

    ENGINE_CLASS(Shader, Asset)

private:
    void Read(std::string_view text, Content& content, int depth);
    void ReadProperty(const std::string& line);
    Compiled Compile(Gl::Device& device, Lighting lighting);

    std::string m_source;  ///< With the includes in place.
    std::vector<Property> m_properties;
    bool m_readsTime = false;
    std::array<Compiled, 3> m_compiled;
    /// Where its programs lit per pixel are, and the last of that device's frames that used one.
    const Gl::Device* m_litDevice = nullptr;
    std::uint64_t m_litInFrame = 0;
};

}  // namespace Engine
