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

    void ResolveNames(Content& content) override;

    const std::vector<Property>& Properties() const { return m_properties; }
    const Property* FindProperty(std::string_view name) const;
    /// Whether it reads the game time, and so may look different in every frame.
    bool ReadsTime() const { return m_readsTime; }

    /// Makes it the current program, compiling it if need be.
    const Compiled& Use(Gl::Device& device, Lighting lighting);

    ENGINE_CLASS(Shader, Asset)

private:
    void Read(std::string_view text, Content& content, int depth);
    void ReadProperty(const std::string& line);
    Compiled Compile(Gl::Device& device, Lighting lighting) const;

    std::string m_source;  ///< With the includes in place.
    std::vector<Property> m_properties;
    bool m_readsTime = false;
    std::array<Compiled, 3> m_compiled;
};

}  // namespace Engine
