#pragma once

#include <glm/glm.hpp>

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

/// Thin helpers over OpenGL ES 3 for the engine's own passes. Main thread only, except that a handle may die anywhere.
/// Everything is drawn into framebuffers whose first row is the top of the picture, like the rows of an Bitmap.
namespace Engine::Gl {

enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

enum class Blend {
    Opaque,
    Alpha,
    Premultiplied,
    Additive,
};

enum class Cull { None, Back, Front };

/// The fixed-function settings of a draw. The defaults suit flat drawing.
struct State {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::None;
    bool depthTest = false;
    bool depthWrite = false;
    bool decal = false;  ///< Wins the depth test against the surface it lies on.

    bool operator==(const State&) const = default;
};

/// What one frame asked of the driver.
struct Counters {
    int drawCalls = 0;
    int triangles = 0;
};

class Device;

/// Owns one GL object. Reads as empty once its device is gone, so an asset can outlive a context.
class Handle {
public:
    Handle() = default;
    Handle(Device& device, Kind kind);
    Handle(Handle&& other) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    unsigned Id() const { return m_id; }
    explicit operator bool() const { return !m_bin.expired(); }

private:
    friend class Device;

    /// Objects that wait for the main thread to delete them.
    struct Bin {
        std::mutex mutex;
        std::vector<std::pair<Kind, unsigned>> objects;
    };

    void Release();

    std::weak_ptr<Bin> m_bin;
    Kind m_kind = Kind::Buffer;
    unsigned m_id = 0;
};

/// The current GL context: its state, its counters and the objects that belong to it.
class Device {
public:
    Device();

    void SetState(const State& state);
    /// Deletes the objects whose handles have died.
    void CollectGarbage();
    void CountDraw(int triangles) {
        ++counters.drawCalls;
        counters.triangles += triangles;
    }

    Counters counters;
    /// Counts the frames that drew the scene anew, rather than showing a copy of it; a picture notes the last that
    /// read it.
    std::uint64_t frame = 0;

private:
    friend class Handle;

    std::shared_ptr<Handle::Bin> m_bin = std::make_shared<Handle::Bin>();
    State m_state;
};

/// Vertices or indices on the GPU.
class Buffer {
public:
    enum class Use { Static, Stream };

    /// Replaces the contents and leaves the buffer bound to `target`.
    void Upload(Device& device, unsigned target, std::span<const std::byte> bytes, Use use);
    void Bind(unsigned target) const;
    unsigned Id() const { return m_handle.Id(); }
    explicit operator bool() const { return bool(m_handle); }

private:
    Handle m_handle;
};

/// A place in the bound buffer, in the form that GL takes it.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// A linked pair of shaders.
class Program {
public:
    Program() = default;
    /// Compiles `source` twice, with VERTEX and with FRAGMENT defined, after the version and precision lines.
    /// Throws an error that gives `name` and the compiler's log.
    Program(Device& device, std::string_view name, std::string_view source);

    void Use() const;
    /// The location of a uniform, or -1.
    int Uniform(const char* name) const;
    unsigned Id() const { return m_handle.Id(); }
    explicit operator bool() const { return bool(m_handle); }

private:
    Handle m_handle;
};

/// The part of the bound framebuffer that a pass draws into.
struct Surface {
    Device& device;
    glm::ivec2 origin;  ///< Framebuffer pixels from the top left.
    glm::ivec2 size;
    /// The window's own framebuffer holds its bottom row first, and so is drawn into the other way up.
    bool bottomRowFirst = false;

    /// Maps this surface's pixels (origin bottom left, y up) to clip space.
    glm::mat4 PixelsToClip() const;
    /// Limits drawing to a rectangle of those pixels.
    void Clip(glm::vec2 min, glm::vec2 max) const;
    /// Sets the viewport and lifts any Clip.
    void Select() const;
};

}  // namespace Engine::Gl
