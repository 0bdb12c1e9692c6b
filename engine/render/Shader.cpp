/*
 * Turns a GLSL file into programs, one for each lighting in use. ResolveNames expands the includes
 * and collects the properties; Use then compiles a variant the first time it is asked for, and
 * hands out the same one afterwards. Variants lit per pixel are also entered in a shared set,
 * through which LetGoOfIdleLighting finds and drops them; the next Use compiles them again.
 */
#include "engine/render/Shader.h"

#include "engine/content/Content.h"
#include "engine/render/GpuHolders.h"

#include <GLES3/gl3.h>

#include <iomanip>
#include <sstream>
#include <unordered_set>

namespace Engine {
namespace {

constexpr int DeepestInclude = 8;

Shader::Property::Type TypeNamed(const std::string& name) {
    using enum Shader::Property::Type;
    for (const auto& [glsl, type] :
         {std::pair{"float", Float}, {"vec4", Color}, {"sampler2D", Texture}, {"samplerCube", CubeMap}})
        if (name == glsl)
            return type;
    throw std::runtime_error("a property cannot be of type " + name);
}

const char* DefinesOf(Lighting lighting) {
    // Indexed by the enum's value, so the order must match Lighting.
    constexpr const char* defines[] = {"", "#define PIXEL_LIGHTING\n", "#define PIXEL_LIGHTING\n#define SUN_SHADOW\n"};
    return defines[static_cast<int>(lighting)];
}

/// The shaders that hold programs lit per pixel.
using LitPerPixel = GpuHolders<Shader>;

}  // namespace

Shader::~Shader() {
    // The set holds bare pointers, and LetGoOfIdleLighting would follow one to a destroyed shader.
    LitPerPixel::All().Remove(this);
}

bool Shader::LetGoOfIdleLighting(const Gl::Device& device, std::uint64_t frames) {
    return LitPerPixel::All().With([&](std::unordered_set<Shader*>& shaders) {
        std::uint64_t last = 0;
        bool any = false;
        for (const Shader* shader : shaders)
            if (shader->m_litDevice == &device) {
                last = std::max(last, shader->m_litInFrame);
                any = true;
            }
        // One recent use keeps the programs of all the device's shaders. In frame 1000 with a
        // limit of 600, a last use in frame 400 keeps them and one in 399 does not.
        if (!any || device.frame - last <= frames)
            return false;
        std::erase_if(shaders, [&](Shader* shader) {
            if (shader->m_litDevice != &device)
                return false;
            for (const Lighting lighting : {Lighting::PerPixel, Lighting::PerPixelWithShadow})
                shader->m_compiled[static_cast<std::size_t>(lighting)] = {};
            shader->m_litDevice = nullptr;
            return true;
        });
        return true;
    });
}

void Shader::ResolveNames(Content& content) {
    // Read appends to m_source, so the raw text is moved out first.
    Read(std::exchange(m_source, {}), content, 0);
    m_readsTime = m_source.find("eye.w") != std::string::npos;
}

void Shader::Read(std::string_view text, Content& content, int depth) {
    // The file itself is depth 0, so eight nested includes pass and a ninth throws.
    if (depth > DeepestInclude)
        throw std::runtime_error("its includes go round in a circle");
    std::istringstream lines{std::string{text}};
    for (std::string line; std::getline(lines, line);) {
        std::string directive, path;
        std::istringstream{line} >> directive >> std::quoted(path);
        if (directive == "#include") {
            Read(content.Load<DataFile>(path)->Text(), content, depth + 1);
        } else {
            m_source += line + '\n';
            ReadProperty(line);
        }
    }
}

// Expects uniform, type and name as the first three words. From "uniform vec4 _Color; // = 1 0 0
// 1" it takes _Color and 1 0 0 1. Uniforms without the underscore return before TypeNamed, so they
// may have types it would reject.
void Shader::ReadProperty(const std::string& line) {
    std::istringstream words{line};
    std::string qualifier, type, name;
    words >> qualifier >> type >> name;
    if (qualifier != "uniform" || !name.starts_with('_'))
        return;
    Property& property = m_properties.emplace_back(name.substr(0, name.find(';')), TypeNamed(type));
    // Without an equals sign this runs to the end of the line, and the reads below fail and leave
    // the fallback alone.
    words.ignore(std::streamsize(line.size()), '=');
    for (int i = 0; i < 4; ++i)
        words >> property.fallback[i];
}

const Shader::Property* Shader::FindProperty(std::string_view name) const {
    const auto found = std::ranges::find(m_properties, name, &Property::name);
    return found == m_properties.end() ? nullptr : &*found;
}

const Shader::Compiled& Shader::Use(Gl::Device& device, Lighting lighting) {
    Compiled& compiled = m_compiled[static_cast<std::size_t>(lighting)];
    if (!compiled.program)
        compiled = Compile(device, lighting);
    if (lighting != Lighting::PerVertex)
        m_litInFrame = device.frame;
    compiled.program.Use();
    return compiled;
}

Shader::Compiled Shader::Compile(Gl::Device& device, Lighting lighting) {
    if (lighting != Lighting::PerVertex) {
        LitPerPixel::All().Add(this);
        m_litDevice = &device;
    }
    Compiled compiled{Gl::Program{device, AssetName(), DefinesOf(lighting) + m_source}};
    const Gl::Program& program = compiled.program;
    // glUniform1i sets values in the current program, so it has to be current first.
    program.Use();
    if (const GLuint block = glGetUniformBlockIndex(program.Id(), "View"); block != GL_INVALID_INDEX)
        glUniformBlockBinding(program.Id(), block, ViewBlockBinding);
    glUniform1i(program.Uniform("sunShadowMap"), ShadowMapUnit);
    // Locations are in the order of m_properties, so one index serves both.
    for (const Property& property : m_properties)
        compiled.locations.push_back(program.Uniform(property.name.c_str()));
    return compiled;
}

}  // namespace Engine
