#include "engine/platform/Window.h"

#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <fmt/format.h>

#include <dlfcn.h>
#include <link.h>

#include <string_view>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

// A little under a sixtieth of a second, so that a display's own 60 Hz sets the pace where there is one.
constexpr auto ShortestFrame = 16'400us;
constexpr auto MinimizedFrame = 100ms;

constexpr glm::ivec2 SmallestSize{480, 270};
constexpr float UsualDotsPerInch = 96.f;

// The driver keeps a few blocks for the life of the process, and SDL unloads it before the leak checker looks, which
// then cannot tell whose they are. Pinned, the driver's blocks carry its name, and tests/leaks.supp passes them.
void KeepGraphicsDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void*) {
            const std::string_view path = library->dlpi_name;
            for (const std::string_view part : {"_dri.so", "libEGL", "libGL", "libglapi", "libgallium", "libLLVM"})
                if (path.find(part) != std::string_view::npos) {
                    dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
                    break;
                }
            return 0;
        },
        nullptr);
}

}  // namespace

Window::Window() {
    Runtime::Current().On(FramePhase::Input).AddListener(this, &Window::PumpEvents);
}

Window::~Window() {
    Close();
}

void Window::Open(const std::string& title, bool fullscreen) {
    // The game keeps fingers and the mouse apart itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!m_videoStarted)
        throw DisplayError("no display was found to open a window on");
    Create(title, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    SDL_SetWindowMinimumSize(m_window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    Measure();
}

void Window::OpenOffscreen() {
    m_offscreen = true;
    // Nobody pumps events here, so an interrupt must end the program in the usual way.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    m_videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!m_videoStarted)
        throw DisplayError(fmt::format("cannot draw without a window: {}", SDL_GetError()));
    Create("", SDL_WINDOW_HIDDEN);
}

void Window::Create(const std::string& title, unsigned flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The window only ever receives a finished picture.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_size.x, m_size.y,
                                flags | SDL_WINDOW_OPENGL);
    m_context = m_window ? SDL_GL_CreateContext(m_window) : nullptr;
    if (m_context) {
        KeepGraphicsDriverLoaded();
        return;
    }
    const std::string reason = SDL_GetError();
    Close();
    throw DisplayError(fmt::format("OpenGL ES 3 is not available: {}", reason));
}

void Window::Close() {
    if (m_context)
        SDL_GL_DeleteContext(std::exchange(m_context, nullptr));
    if (m_window)
        SDL_DestroyWindow(std::exchange(m_window, nullptr));
    if (std::exchange(m_videoStarted, false))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetSize(glm::ivec2 size) {
    if (!IsOpen() || m_offscreen)
        m_size = size;
}

float Window::DotsPerInch() const {
    float dots = 0.f;
    const bool known =
        IsShown() && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(m_window), &dots, nullptr, nullptr) == 0;
    return known ? dots : UsualDotsPerInch;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_window);
    m_presented = std::chrono::steady_clock::now();
}

bool Window::IsPictureDue() const {
    return m_paced || std::chrono::steady_clock::now() - m_presented >= ShortestFrame;
}

void Window::WaitForNextFrame() {
    if (!m_paced && !m_minimized) {
        m_frameDue = std::chrono::steady_clock::now();
        return;
    }
    m_frameDue += m_minimized ? std::chrono::microseconds{MinimizedFrame} : ShortestFrame;
    // A late frame is not made up for.
    m_frameDue = std::max(m_frameDue, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_frameDue);
}

void Window::PumpEvents() {
    if (!IsOpen() || m_offscreen)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            Runtime::Current().RequestQuit();
        if (event.type == SDL_WINDOWEVENT) {
            Measure();
            SetMinimized((SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0);
        }
        OnEvent.Raise(event);
    }
}

void Window::SetMinimized(bool minimized) {
    if (std::exchange(m_minimized, minimized) != minimized)
        Runtime::Current().SetApplicationPaused(minimized);
}

void Window::Measure() {
    SDL_GL_GetDrawableSize(m_window, &m_size.x, &m_size.y);
    m_size = glm::max(m_size, 1);
    int width = 0;
    SDL_GetWindowSize(m_window, &width, nullptr);
    m_pixelDensity = float(m_size.x) / float(std::max(width, 1));
}

}  // namespace Engine
