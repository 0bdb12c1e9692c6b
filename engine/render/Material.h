#pragma once

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <map>

namespace Engine {

/// Values for shader properties, by name ("_Color").
class ShaderValues {
public:
    std::map<std::string, float> floats;
    std::map<std::string, Color> colors;
    std::map<std::string, std::shared_ptr<Texture>> textures;

    /// A value that no shader reads does no harm.
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetColor(const std::string& name, Color value) { colors[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { textures[name] = std::move(value); }

    std::optional<float> FindFloat(const std::string& name) const;
    std::optional<Color> FindColor(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
};

/// The values that every material falls back on, and the fog; reached as `Service<ShaderGlobals>()`.
class ShaderGlobals : public ShaderValues {
public:
    static constexpr const char* FogColor = "_TintShaderFog";
    static constexpr const char* FogStart = "_MinDistanceShaderFog";
    static constexpr const char* FogEnd = "_DistanceShaderFog";
    static constexpr const char* FogOpacity = "_AlphaShaderFog";
};

/// How a surface looks: a shader, values for its properties, and how it meets what is drawn already. Everything that
/// uses a material shares it, so a change shows everywhere.
class Material : public Asset, public ShaderValues {
public:
    std::shared_ptr<Shader> shader;
    /// What is not opaque is drawn after the sky, from back to front, and hides nothing.
    Gl::Blend blend = Gl::Blend::Opaque;
    bool doubleSided = false;
    bool depthTest = true;
    bool decal = false;  ///< For what lies flat on another surface.
    int order = 0;       ///< A higher one is drawn later, whatever the distance.

    /// These give the shader's default where the material has no value, and 0 or white for an unknown name.
    float GetFloat(const std::string& name) const;
    Color GetColor(const std::string& name) const;

    std::shared_ptr<Material> Clone() const;

    /// The renderer is about to show it.
    virtual void HandleSeen() {}

    /// Refuses a value for a property that the shader lacks.
    void HandleLoaded() override;

    ENGINE_CLASS(Material, Asset, shader, blend, doubleSided, depthTest, decal, order, floats, colors, textures)

private:
    const Shader::Property* FindProperty(const std::string& name) const;
};

}  // namespace Engine
