#pragma once

#include "engine/runtime/Event.h"

#include <glm/glm.hpp>

#include <chrono>
#include <stdexcept>
#include <string>

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// There is no display, or it has no OpenGL ES 3. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window with its OpenGL ES 3 context; reached as `Service<Window>()`. Until it is opened it is only a
/// size, which is all that a game without pictures needs. Closing it asks the game to quit.
class Window : public Tracked {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Both throw `DisplayError`.
    void Open(const std::string& title, bool fullscreen);
    /// A context that needs no display, for screenshots.
    void OpenOffscreen();

    bool IsOpen() const { return m_context != nullptr; }
    bool IsMinimized() const { return m_minimized; }
    /// Whether anybody could see what is drawn.
    bool IsShown() const { return IsOpen() && !m_offscreen && !m_minimized; }

    /// In pixels.
    glm::ivec2 Size() const { return m_size; }
    /// The size to open with. Once the window is on a display, the player decides.
    void SetSize(glm::ivec2 size);
    /// Pixels per unit of the positions in mouse events.
    float PixelDensity() const { return m_pixelDensity; }
    float DotsPerInch() const;

    void Present();
    /// Sleeps until the next frame is due; an unpaced window goes on at once.
    void WaitForNextFrame();
    /// Frames follow each other at the window's pace, or, while the game loads and its frames wait for work rather
    /// than for the screen, straight after each other.
    void SetPaced(bool paced) { m_paced = paced; }
    bool IsPaced() const { return m_paced; }
    /// Whether a picture shown now would come no sooner after the last than the window's pace: always so while
    /// paced, so that unpaced frames draw no more often than a paced one.
    bool IsPictureDue() const;

    /// Every event of the system, in the frame's input phase.
    Event<const SDL_Event&> OnEvent;

private:
    void Create(const std::string& title, unsigned flags);
    void Close();
    void PumpEvents();
    void SetMinimized(bool minimized);
    void Measure();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_videoStarted = false;
    bool m_offscreen = false;
    bool m_minimized = false;
    bool m_paced = true;
    glm::ivec2 m_size{1280, 720};
    float m_pixelDensity = 1.f;
    std::chrono::steady_clock::time_point m_frameDue;
    std::chrono::steady_clock::time_point m_presented;
};

}  // namespace Engine
