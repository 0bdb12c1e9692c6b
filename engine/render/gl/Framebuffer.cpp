#include "engine/render/gl/Framebuffer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <stdexcept>

namespace Engine::Gl {
namespace {

Handle MakeTexture(Device& device, GLenum format, PixelSize size) {
    Handle texture{device, Kind::Texture};
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

Handle MakeFramebuffer(Device& device) {
    Handle framebuffer{device, Kind::Framebuffer};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    return framebuffer;
}

Handle AttachRenderbuffer(Device& device, GLenum attachment, GLenum format, PixelSize size, int samples) {
    Handle buffer{device, Kind::Renderbuffer};
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

void CheckComplete(PixelSize size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("the graphics driver cannot draw into {} by {} pixels", size.x, size.y));
}

Surface SelectSurface(const Handle& framebuffer, const Surface& surface) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    surface.Select();
    return surface;
}

void BindToUnit(const Handle& texture, int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

}  // namespace

Framebuffer::Framebuffer(Device& device, PixelSize size, int samples) : m_size(size), m_samples(samples) {
    m_texture = MakeTexture(device, GL_RGBA8, size);
    m_framebuffer = MakeFramebuffer(device);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture.Id(), 0);
    if (samples > 1) {
        m_sampledFramebuffer = MakeFramebuffer(device);
        m_sampledColor = AttachRenderbuffer(device, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    m_depth = AttachRenderbuffer(device, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
    CheckComplete(size);

    const Surface surface = Select(device);
    ClearColor(surface, Colors::Clear);
    ClearDepth(surface);
    Resolve();
}

void Framebuffer::Require(Device& device, PixelSize size, int samples) {
    if (!*this || size != m_size || samples != m_samples)
        *this = Framebuffer{device, size, samples};
}

Surface Framebuffer::Select(Device& device, const Rect& part) const {
    const PixelSize low{glm::round(part.Min() * Vec2{m_size})};
    const PixelSize high{glm::round(part.Max() * Vec2{m_size})};
    return SelectSurface(m_samples > 1 ? m_sampledFramebuffer : m_framebuffer,
                         {device, {low.x, m_size.y - high.y}, glm::max(high - low, 1)});
}

void Framebuffer::Resolve() const {
    if (m_samples <= 1)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_sampledFramebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_framebuffer.Id());
    glScissor(0, 0, m_size.x, m_size.y);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::BindTexture(int unit) const {
    BindToUnit(m_texture, unit);
}

Bitmap Framebuffer::Read() const {
    Bitmap bitmap{m_size, PixelFormat::Rgba8};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Id());
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes().data());
    return bitmap;
}

void Framebuffer::CopyTo(const Framebuffer& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.m_framebuffer.Id());
    glScissor(0, 0, m_size.x, m_size.y);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, 0, m_size.x, m_size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Framebuffer::CopyToWindow(PixelSize windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glScissor(0, 0, windowSize.x, windowSize.y);
    glBlitFramebuffer(0, 0, m_size.x, m_size.y, 0, windowSize.y, windowSize.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ShadowMap::Require(Device& device, int side) {
    if (m_texture && side == m_side)
        return;
    m_side = side;
    m_texture = MakeTexture(device, GL_DEPTH_COMPONENT16, PixelSize{side});
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    m_framebuffer = MakeFramebuffer(device);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_texture.Id(), 0);
    CheckComplete(PixelSize{side});
}

Surface ShadowMap::Select(Device& device) const {
    return SelectSurface(m_framebuffer, {device, {0, 0}, PixelSize{m_side}});
}

void ShadowMap::BindTexture(int unit) const {
    BindToUnit(m_texture, unit);
}

Surface SelectWindow(Device& device, PixelSize windowSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const Surface surface{device, {0, 0}, windowSize, true};
    surface.Select();
    return surface;
}

void ClearColor(const Surface& surface, Color color) {
    surface.Select();
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth(const Surface& surface) {
    surface.Select();
    surface.device.SetState({.depthWrite = true});
    glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Engine::Gl
