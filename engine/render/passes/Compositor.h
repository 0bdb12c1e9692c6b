#pragma once

#include "engine/render/Graphics.h"
#include "engine/render/passes/ScenePass.h"

#include <functional>
#include <map>

namespace Engine {

class BlurEffect;

/// Puts a frame together from the cameras and the painters. Lives as long as the GL context is in use.
///
/// Cameras that draw into textures go first. Those of the screen draw into the scene buffer, which has the quality
/// level's resolution and samples, until something is to be painted over one. Then the scene is smoothed onto the
/// picture, and the rest is drawn straight there, so that no filter touches the interface.
///
/// A copy of the picture is kept as it is before anything is painted over the screen. When the next frame's cameras
/// would draw just what it holds and only what is painted over the screen has changed, the cameras are not drawn again:
/// the copy goes under the new painting.
///
/// Into the window, the scene is smoothed and stretched straight onto it and the interface painted over it there, so
/// that a frame whose world has changed reads no picture but the scene. Only a world that stood still for a frame is
/// kept, in the copy above; the scene buffer holds it meanwhile. Where the quality level overlaps frames, there are two
/// scene buffers: the window gets the world of the frame before while this frame's is drawn into the other, and the
/// window is shown at the start of the next frame's drawing, so that the driver draws while the game works.
///
/// A buffer that no frame has used for `IdleFrames` is let go of, and made again when it is wanted: while driving,
/// the picture and the copy of a still world are not, and in the menus the second scene buffer is not. The GPU copies
/// of pictures from files go once `IdlePictureFrames` frames that drew the cameras anew have not read them: such a
/// frame draws all that is on show, so those are the pictures of other screens, the menus' while driving, and they
/// come back from their files in a few milliseconds. Frames that show a kept world do not count. Programs lit per
/// pixel go once `IdleFrames` such frames have drawn nothing lit so: at the lowest level those are the garage's
/// alone, and they are linked again when it comes back.
class Compositor {
public:
    static constexpr std::uint64_t IdleFrames = 120;
    static constexpr std::uint64_t IdlePictureFrames = 30;

    explicit Compositor(std::shared_ptr<RenderSettings> settings);

    void SetQualityLevel(int level);
    void AddPainter(Painter& painter);

    /// Gathers what the frame is to show, before anything of it is drawn, and returns what its picture depends on.
    FrameSignature Prepare();
    /// Draws what was prepared last into `Picture`.
    Gl::Counters DrawPrepared();
    /// Draws what was prepared last into the window, which the picture then does not hold. `showLast` shows what
    /// was drawn into the window before, if that is still waiting, ahead of any drawing there.
    Gl::Counters DrawPreparedIntoWindow(PixelSize windowSize, const std::function<void()>& showLast);
    /// The window is to be shown at the start of the next frame's drawing, not at the end of this one's.
    bool OverlapsFrames() const { return Quality().overlapFrames; }
    /// The window holds the world of a frame before the last one prepared, which has to be drawn once more.
    bool IsWindowBehind() const { return m_windowBehind; }

    void DrawIntoTexture(Camera& camera);
    void WarmUpNextMaterial();

    const Gl::Framebuffer& Picture() const { return m_picture; }

private:
    const QualityLevel& Quality() const { return m_settings->levels[m_level]; }
    Gl::Framebuffer& SceneBuffer();
    struct Planned {
        Camera* camera;
        ScenePass::Plan plan;
    };

    QualityLevel QualityFor(const Camera& camera) const;
    void SignCamera(const Planned& planned, PixelSize targetSize);
    void DrawIntoTexture(const Planned& planned);
    /// Deletes what has died on the GPU, and hands back the memory of pictures let go of.
    void CollectGarbage();
    Gl::Counters Finish();
    void DrawScreen();
    void DrawCameras();
    void DrawSceneCameras();
    void DrawWorldIntoWindow(PixelSize windowSize);
    void MoveSceneToPicture();
    /// Smooths a scene's edges, or copies it, onto a surface of any size.
    void MoveScene(const Gl::Framebuffer& scene, const Gl::Surface& surface);
    bool IsPaintedOver(const Camera& camera) const;
    void PaintOver(Camera& camera, const Gl::Framebuffer& target);
    void Blur(const BlurEffect& effect, const Gl::Framebuffer& target);
    /// Fills `to` from `from` through a shader that has one vector for a setting.
    void Filter(Shader& shader, const Gl::Framebuffer& from, const Gl::Framebuffer& to, const Vec4& setting);
    void Filter(Shader& shader, const Gl::Framebuffer& from, const Gl::Surface& to, const Vec4& setting);
    /// Notes that this frame uses the buffer.
    Gl::Framebuffer& Use(Gl::Framebuffer& buffer);
    void LetGoOfIdleBuffers();

    std::shared_ptr<RenderSettings> m_settings;
    std::size_t m_level = 0;
    std::size_t m_warmedUp = 0;
    std::vector<Ref<Painter>> m_painters;
    /// Those that draw into textures first, then those of the screen, in order.
    std::vector<Planned> m_textureCameras, m_screenCameras;
    FrameSignature m_signature;  ///< Of the frame being prepared.
    FrameSignature m_world;      ///< Of its cameras and what is painted over them.
    /// Of the cameras whose picture the world's buffer holds, when it holds all that is under the screen's painting.
    std::optional<FrameSignature> m_keptWorld;
    /// Of the cameras whose picture each scene buffer holds.
    std::array<std::optional<FrameSignature>, 2> m_sceneHolds;
    std::size_t m_latest = 0;  ///< The scene buffer drawn into last.
    bool m_windowBehind = false;
    int m_framesUntilGivingBack = 0;  ///< To hand back what the driver held for pictures let go of.
    std::uint64_t m_frame = 0;

    Gl::Device m_device;
    ScenePass m_scenePass;
    std::array<Gl::Framebuffer, 2> m_scenes;
    Gl::Framebuffer m_picture, m_worldPicture;
    std::array<Gl::Framebuffer, 2> m_blurBuffers;
    std::map<Gl::Framebuffer*, std::uint64_t> m_lastUsed;  ///< The frame in which each buffer was last used.
};

}  // namespace Engine
