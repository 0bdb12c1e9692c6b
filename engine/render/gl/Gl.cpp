#include "engine/render/gl/Gl.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace Engine::Gl {
namespace {

GLuint Generate(Kind kind) {
    GLuint id = 0;
    switch (kind) {
    case Kind::Buffer:
        glGenBuffers(1, &id);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &id);
        break;
    case Kind::Texture:
        glGenTextures(1, &id);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &id);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &id);
        break;
    case Kind::Program:
        id = glCreateProgram();
        break;
    }
    return id;
}

void Delete(Kind kind, GLuint id) {
    switch (kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &id);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &id);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &id);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &id);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &id);
        break;
    case Kind::Program:
        glDeleteProgram(id);
        break;
    }
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Alpha accumulates as coverage in every mode, so that a render texture can be laid over something else.
void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    const GLenum source = blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA;
    const GLenum destination = blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void AttachStage(GLuint program, GLenum stage, std::string_view source, std::string& log) {
    const std::string text =
        fmt::format("#version 300 es\n#define {}\nprecision highp float;\nprecision highp int;\n#line 1\n{}",
                    stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    char message[2048] = "";
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log += message;
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Handle::Handle(Device& device, Kind kind) : m_bin(device.m_bin), m_kind(kind), m_id(Generate(kind)) {}

Handle& Handle::operator=(Handle&& other) noexcept {
    Release();
    m_bin = std::move(other.m_bin);
    m_kind = other.m_kind;
    m_id = other.m_id;
    return *this;
}

Handle::~Handle() {
    Release();
}

void Handle::Release() {
    if (const auto bin = std::exchange(m_bin, {}).lock()) {
        const std::scoped_lock lock(bin->mutex);
        bin->objects.emplace_back(m_kind, m_id);
    }
}

Device::Device() {
    // Fronts are clockwise to the eye; the picture is stored top row first, which reverses that for GL.
    glFrontFace(GL_CCW);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

void Device::SetState(const State& state) {
    if (state.blend != m_state.blend)
        SetBlend(state.blend);
    if (state.cull != m_state.cull) {
        Switch(GL_CULL_FACE, state.cull != Cull::None);
        glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    }
    if (state.depthTest != m_state.depthTest)
        Switch(GL_DEPTH_TEST, state.depthTest);
    if (state.depthWrite != m_state.depthWrite)
        glDepthMask(state.depthWrite);
    if (state.decal != m_state.decal)
        Switch(GL_POLYGON_OFFSET_FILL, state.decal);
    // Shadows and skid marks also win against the markings, which are decals themselves.
    if (state.decal && state != m_state)
        glPolygonOffset(state.depthWrite ? -1.f : -2.f, state.depthWrite ? -2.f : -6.f);
    m_state = state;
}

void Device::CollectGarbage() {
    const std::scoped_lock lock(m_bin->mutex);
    for (const auto& [kind, id] : m_bin->objects)
        Delete(kind, id);
    m_bin->objects.clear();
}

void Buffer::Upload(Device& device, unsigned target, std::span<const std::byte> bytes, Use use) {
    if (!m_handle)
        m_handle = Handle(device, Kind::Buffer);
    Bind(target);
    glBufferData(target, GLsizeiptr(bytes.size()), bytes.data(), use == Use::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW);
}

void Buffer::Bind(unsigned target) const {
    glBindBuffer(target, m_handle.Id());
}

Program::Program(Device& device, std::string_view name, std::string_view source) : m_handle(device, Kind::Program) {
    std::string log;
    AttachStage(Id(), GL_VERTEX_SHADER, source, log);
    AttachStage(Id(), GL_FRAGMENT_SHADER, source, log);
    glLinkProgram(Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
    if (linked)
        return;
    char message[2048] = "";
    glGetProgramInfoLog(Id(), sizeof message, nullptr, message);
    throw std::runtime_error(fmt::format("shader {} does not compile:\n{}{}", name, log, message));
}

void Program::Use() const {
    glUseProgram(Id());
}

int Program::Uniform(const char* name) const {
    return glGetUniformLocation(Id(), name);
}

glm::mat4 Surface::PixelsToClip() const {
    glm::mat4 matrix(1.f);
    matrix[0][0] = 2.f / float(size.x);
    matrix[1][1] = (bottomRowFirst ? 2.f : -2.f) / float(size.y);
    matrix[3] = {-1.f, bottomRowFirst ? -1.f : 1.f, 0.f, 1.f};
    return matrix;
}

void Surface::Clip(glm::vec2 min, glm::vec2 max) const {
    const glm::ivec2 low(glm::clamp(glm::round(min), glm::vec2(0.f), glm::vec2(size)));
    const glm::ivec2 high(glm::clamp(glm::round(max), glm::vec2(low), glm::vec2(size)));
    glScissor(origin.x + low.x, origin.y + (bottomRowFirst ? low.y : size.y - high.y), high.x - low.x, high.y - low.y);
}

void Surface::Select() const {
    glViewport(origin.x, origin.y, size.x, size.y);
    glScissor(origin.x, origin.y, size.x, size.y);
}

}  // namespace Engine::Gl
