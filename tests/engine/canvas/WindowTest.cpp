/*
 * Opens real windows on a virtual X server and works them with xdotool, so Xvfb and xdotool have
 * to be installed. Events travel through the server and arrive at no fixed step, so the tests run
 * the world until the picture changes or time is up. The last test starts the game as a program of
 * its own, without a usable display, and reads what it says.
 */
#include "engine/canvas/Button.h"
#include "engine/render/Graphics.h"
#include "tests/engine/canvas/CanvasFixture.h"
#include "tools/bake/pipeline/Job.h"

#include <SDL.h>
#include <fmt/format.h>

#include <csignal>

namespace {

using namespace Engine;

/// An X server of the test's own, which programs started from here use for as long as it lives.
class VirtualDisplay {
public:
    // The server prints the number of its display once it takes clients.
    VirtualDisplay() : m_server(popen("echo $$; exec Xvfb -displayfd 1 -screen 0 640x360x24 -nolisten tcp", "r")) {
        int display = 0;
        // The shell prints its process id and then becomes Xvfb through exec, so that id is the
        // server's. Reading the second number waits until the server is ready.
        if (!m_server || std::fscanf(m_server, "%d %d", &m_process, &display) != 2)
            throw std::runtime_error("Xvfb does not start");
        setenv("DISPLAY", fmt::format(":{}", display).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    // A copy would stop and close the same server a second time.
    VirtualDisplay(const VirtualDisplay&) = delete;
    ~VirtualDisplay() {
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        // pclose waits for the process to end, so without the signal before it this would hang.
        kill(m_process, SIGTERM);
        pclose(m_server);
    }

private:
    FILE* m_server;
    int m_process = 0;
};

// The display is the first base: it is there before the fixture is built and goes only after the
// fixture, with its window, has been taken down.
class RealWindow : private VirtualDisplay, public Testing::CanvasFixture {};

TEST_F(RealWindow, TheMouseAndTheKeyboardClickButtons) {
    Service<Window>().SetSize({640, 360});
    Service<Window>().Open("Test", false);
    Service<Graphics>().SetDrawing(Graphics::Drawing::EveryFrame);
    Show(R"(Lamp: {active: false, components: {Image: {color: '#00ff00'}}},
            Switch: {from: ui/parts/button, rect: {left: 0, top: 0},
                     with: {click: {call: '../Lamp:SceneObject.SetActive', with: true}}},
            Pause: {from: ui/parts/button, rect: {left: 0, bottom: 0},
                    with: {click: {call: '../Lamp:SceneObject.SetActive', with: false}}})");
    // Lamp fills the window when it is active, so the middle pixel is enough to tell.
    const auto lampIsOn = [] { return Service<Graphics>().Screenshot().At(320, 180) == Color{0.f, 1.f, 0.f}; };
    ASSERT_FALSE(lampIsOn());

    ASSERT_EQ(std::system("xdotool mousemove 60 15 click 1"), 0);
    EXPECT_TRUE(world.RunUntil(lampIsOn, 5.));
    // The Pause button answers to the P key and switches the lamp off again.
    ASSERT_EQ(std::system("xdotool key p"), 0);
    EXPECT_TRUE(world.RunUntil(std::not_fn(lampIsOn), 5.));
}

TEST_F(RealWindow, AStillPictureIsShownOnceAndAClickThatChangesItIsShownAtOnce) {
    Service<Window>().SetSize({640, 360});
    Service<Window>().Open("Test", false);
    Service<Graphics>().SetDrawing(Graphics::Drawing::EveryFrame);
    Show(R"(Lamp: {active: false, components: {Image: {color: '#00ff00'}}},
            Switch: {from: ui/parts/button, rect: {left: 0, top: 0},
                     with: {click: {call: '../Lamp:SceneObject.SetActive', with: true}}})");
    const Graphics& graphics = Service<Graphics>();
    // The first ten steps let the picture settle. The next ten change nothing and so must draw
    // nothing, even though drawing is set to every frame.
    world.Step(10);
    const std::uint64_t still = graphics.FramesDrawn();
    world.Step(10);
    EXPECT_EQ(graphics.FramesDrawn(), still);

    ASSERT_EQ(std::system("xdotool mousemove 60 15 click 1"), 0);
    const auto lampIsOn = [] { return Service<Graphics>().Screenshot().At(320, 180) == Color{0.f, 1.f, 0.f}; };
    ASSERT_TRUE(world.RunUntil(lampIsOn, 5.));
    EXPECT_GT(graphics.FramesDrawn(), still);
}

TEST_F(RealWindow, ThePictureFollowsItsSizeAndClosingItAsksToQuit) {
    Service<Window>().SetSize({640, 360});
    Service<Window>().Open("Test", false);
    Service<Graphics>().SetDrawing(Graphics::Drawing::EveryFrame);

    // With --sync the command returns only after the size has changed. The pattern matches the
    // whole title given to Open.
    ASSERT_EQ(std::system("xdotool search --name '^Test$' windowsize --sync 500 300"), 0);
    EXPECT_TRUE(world.RunUntil([] { return Service<Graphics>().Screenshot().Size() == PixelSize{500, 300}; }, 5.));

    // No window manager is there to offer a close button; this is what SDL makes of one.
    SDL_Event close{SDL_QUIT};
    SDL_PushEvent(&close);
    world.Step();
    EXPECT_TRUE(world.GetRuntime().IsQuitRequested());
    EXPECT_EQ(world.GetRuntime().ExitCode(), 0);
}

TEST(NoPicture, WithoutADisplayOrOpenGlEs3TheGameSaysSoInOneLineAndFails) {
    // SDL's dummy driver stands for a display whose driver has no OpenGL ES 3.
    const std::pair<const char*, std::string> cases[] = {
        {"", "zephon: no display was found to open a window on"},
        {"SDL_VIDEODRIVER=dummy", "zephon: OpenGL ES 3 is not available: "},
    };
    for (const auto& [environment, line] : cases) {
        const Testing::TemporaryFolder folder;
        // The game is expected in the same folder as the running test program, which Linux names
        // through /proc/self/exe.
        const std::string game = std::filesystem::canonical("/proc/self/exe").replace_filename("zephon");
        // env -i empties the environment, so no display of the machine leaks in and each case has
        // just the variable it names. What the game writes to stderr lands in the file said.
        const std::string command =
            fmt::format("env -i {0} '{1}' --data-dir {2} 2> {2}/said", environment, game, folder.Path().string());
        EXPECT_NE(std::system(command.c_str()), 0) << environment;
        const std::string said{AsText(Bake::ReadWholeFile(folder.Path() / "said"))};
        EXPECT_THAT(said, testing::StartsWith(line)) << environment;
        // The line may go on after the expected start, with the cause from the driver, but it must
        // be the only one.
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

}  // namespace
