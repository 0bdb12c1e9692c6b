/*
 * Looks up shader values by name and fills the gaps from the shader's defaults. The Find methods
 * report only what was set here, the Get methods for floats and colours always give a usable
 * value, and HandleLoaded checks the stored names and types against the shader.
 */
#include "engine/render/Material.h"

#include "engine/render/CubeMap.h"

#include <fmt/format.h>

namespace Engine {
namespace {

template <class T>
std::optional<T> Find(const std::map<std::string, T>& values, const std::string& name) {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional{found->second};
}

}  // namespace

std::optional<float> ShaderValues::FindFloat(const std::string& name) const {
    return Find(floats, name);
}

std::optional<Color> ShaderValues::FindColor(const std::string& name) const {
    return Find(colors, name);
}

std::shared_ptr<Texture> ShaderValues::GetTexture(const std::string& name) const {
    // Null stands both for a name that was never set and for one that was set to null.
    return Find(textures, name).value_or(nullptr);
}

const Shader::Property* Material::FindProperty(const std::string& name) const {
    return shader ? shader->FindProperty(name) : nullptr;
}

float Material::GetFloat(const std::string& name) const {
    const Shader::Property* property = FindProperty(name);
    // The material's own value wins, then the shader's default, then 0. A float's default sits in
    // the x of the property's vector.
    return FindFloat(name).value_or(property ? property->fallback.x : 0.f);
}

Color Material::GetColor(const std::string& name) const {
    const Shader::Property* property = FindProperty(name);
    return FindColor(name).value_or(property ? Color::FromVec4(property->fallback) : Colors::White);
}

std::shared_ptr<Material> Material::Clone() const {
    // The copy has its own value maps but shares the shader and the textures. It is a plain
    // Material even when this one is of a derived class.
    return std::make_shared<Material>(*this);
}

void Material::HandleLoaded() {
    if (!shader)
        throw std::runtime_error("a material needs a shader");
    using Type = Shader::Property::Type;
    const auto check = [this](const std::string& name, Type type) {
        const Shader::Property* property = FindProperty(name);
        if (!property || property->type != type)
            throw std::runtime_error(
                fmt::format("the shader {} has no property {} of that type", shader->AssetName(), name));
    };
    for (const auto& [name, value] : floats)
        check(name, Type::Float);
    for (const auto& [name, value] : colors)
        check(name, Type::Color);
    // A null texture fails the cast and so is checked as an ordinary Texture, never as a CubeMap.
    for (const auto& [name, texture] : textures)
        check(name, dynamic_cast<CubeMap*>(texture.get()) ? Type::CubeMap : Type::Texture);
}

}  // namespace Engine
