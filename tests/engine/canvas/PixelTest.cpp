/*
 * Draws small canvases and checks the pixels that come out. Draw shows a piece of YAML over a
 * black ground and keeps a screenshot in picture; At and ColorsIn read only that picture, so they
 * need a Draw before them. Both take canvas units and turn them into pixels. Tests that compare
 * moments or cameras ask Graphics for fresh pictures instead.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "tests/engine/canvas/CanvasFixture.h"

#include <fstream>

namespace {

using namespace Engine;

/// A quarter of the size, so four canvas units make a pixel.
class CanvasPixels : public Testing::CanvasFixture {
protected:
    // The canvas measures 1280 by 720. At divides by the same four, so this size and that divisor
    // must change together.
    CanvasPixels() { Service<Window>().SetSize({320, 180}); }

    // The black Back comes first and so lies behind everything, which makes an uncovered pixel
    // read as "". The picture is a still: later changes show only after another one is taken.
    void Draw(const std::string& children) {
        Show("Back: {components: {Image: {color: '#000000'}}}, " + children);
        picture = Service<Graphics>().Screenshot();
    }

    /// By canvas units from the top left. One letter for each channel that is bright: "rg" is yellow.
    std::string At(int x, int y) const {
        // Whole division: units 96 to 99 are all pixel 24, and 100 begins pixel 25.
        const Color color = picture.At(x / 4, y / 4);
        // White gives "rgb" and black gives "". A channel at half strength counts as dark, so
        // blends have to be compared by value.
        return std::string(color.r > 0.6f ? "r" : "") + (color.g > 0.6f ? "g" : "") + (color.b > 0.6f ? "b" : "");
    }

    // A step of four units is one pixel, and the right and bottom ends are left out: 100 to 300
    // reads pixels 25 to 74. The set is sorted, so expectations list "" first.
    std::set<std::string> ColorsIn(int left, int top, int right, int bottom) const {
        std::set<std::string> colors;
        for (int y = top; y < bottom; y += 4)
            for (int x = left; x < right; x += 4)
                colors.insert(At(x, y));
        return colors;
    }

    Bitmap picture;
};

using testing::Contains;
using testing::ElementsAre;

TEST_F(CanvasPixels, AMaskClipsItsChildrenAndNothingElse) {
    Draw(R"(Window: {rect: {left: 100, top: 100, width: 200, height: 100}, components: {Mask: }, children: {
                Big: {rect: {width: 900, height: 900}, components: {Image: {color: '#ff0000'}}}}},
            After: {rect: {right: 0, width: 100}, components: {Image: {color: '#00ff00'}}})");
    EXPECT_THAT(ColorsIn(100, 100, 300, 200), ElementsAre("r"));
    // One pixel just outside each edge of the window. The joined text is empty only if all four
    // are black.
    EXPECT_EQ(At(96, 150) + At(300, 150) + At(200, 96) + At(200, 200), "");
    // After follows the masked Window, so the mask has to be lifted again for later siblings.
    EXPECT_EQ(At(1250, 600), "g");
}

TEST_F(CanvasPixels, BatchingKeepsWhatOverlapsInOrder) {
    Draw(R"(Icon: {from: ui/parts/icon, with: {sprite: ui/icons#star, size: 600, color: '#ff0000'}},
            Dot: {rect: {width: 40, height: 40}, components: {Image: {color: '#0000ff'}}},
            Veil: {rect: {left: 0, width: 40}, components: {Image: , CanvasGroup: {alpha: 0.5}}})");
    // The 40-unit Dot lies over the icon in the middle; 60 units higher only the icon is left.
    EXPECT_EQ(At(640, 360), "b");
    EXPECT_EQ(At(640, 300), "r");
    // These are pixels, not canvas units. White at half alpha over black gives 0.5, which At would
    // call dark.
    EXPECT_NEAR(picture.At(4, 90).r, 0.5f, 0.01f);
}

TEST_F(CanvasPixels, ShapesHaveCornersBordersAndFills) {
    Draw(R"(Disc: {rect: {left: 0, top: 0, width: 200, height: 200},
                   components: {Image: {color: '#ff0000', radius: 100, border: 20, borderColor: '#00ff00'}}},
            Bar: {rect: {left: 400, top: 0, width: 200, height: 200}, components: {Image: {fillAmount: 0.3}}},
            Pie: {rect: {left: 800, top: 0, width: 200, height: 200},
                  components: {Image: {fillAmount: 0.25, fillMethod: Radial}}})");
    // The radius is half the width, so Disc is a circle about (100, 100). The point (10, 10) is
    // about 127 away and outside, (100, 10) lies in the border of 20, and the centre has the fill.
    // The commas show which point gave which letters.
    EXPECT_EQ(At(10, 10) + "," + At(100, 10) + "," + At(100, 100), ",g,r");
    // 0.3 of 200 is 60, so the bar ends at 460, between the two points.
    EXPECT_EQ(At(450, 100) + "," + At(470, 100), "rgb,");
    // Around the centre (900, 100) only the upper right quarter is filled.
    EXPECT_EQ(At(950, 50) + "," + At(950, 150) + "," + At(850, 50), "rgb,,");
}

TEST_F(CanvasPixels, ANineSlicedSpriteKeepsItsCornersAndItsWayUp) {
    // Blue with a red upper left corner as large as the border, so both a stretched corner and a
    // flipped picture would show.
    Bitmap frame{{120, 120}, PixelFormat::Rgba8, {0.f, 0.f, 1.f}};
    frame.Paste(0, 0, Bitmap{{40, 40}, PixelFormat::Rgba8, {1.f, 0.f, 0.f}});
    world.AddFile("frame.png", frame.EncodePng());
    Draw("Frame: {components: {Image: {sprite: {texture: frame, border: 40}}}}");
    EXPECT_EQ(At(24, 24), "r");
    // Stretched with the whole picture, the red would reach 426 across and 240 down and cover the
    // first two points. The third is at the lower left, where an upside-down picture would be red.
    EXPECT_EQ(At(120, 24) + At(24, 120) + At(24, 700), "bbb");
}

TEST_F(CanvasPixels, ALabelShowsItsIconAndItsColours) {
    Draw(R"(Price: {rect: {left: 0, top: 0, height: 300}, components: {Text: {size: 200, align: Left, color: '#0000ff',
        text: '<sprite="TextMeshIcons" index=0> H<color=#00ff00><u>H</u></color>'}}})");
    EXPECT_THAT(ColorsIn(0, 0, 260, 300), Contains("rg")) << "gold, untinted";
    // ElementsAre allows the ground and blue alone, so green spilling over from the next letter
    // would fail.
    EXPECT_THAT(ColorsIn(300, 0, 460, 300), ElementsAre("", "b"));
    EXPECT_THAT(ColorsIn(470, 0, 620, 220), ElementsAre("", "g"));
    EXPECT_THAT(ColorsIn(470, 236, 620, 270), Contains("g")) << "the underline";
}

TEST_F(CanvasPixels, AButtonShowsThatItIsPressedEvenDuringAPause) {
    Time::SetTimeScale(0.f);
    Draw("Ok: {from: ui/parts/button}");
    // Pixel (160, 90) is the middle of the window, where the button lies. Each call takes a new
    // screenshot.
    const auto face = [] { return Service<Graphics>().Screenshot().At(160, 90); };
    const Color resting = face();
    Tap(Middle("Ok"));
    EXPECT_LT(face().g, resting.g - 0.05f);
    // With the time scale at zero, the face can only return to its resting colour if its fade runs
    // on unscaled time.
    world.Run(0.3);
    EXPECT_EQ(face(), resting);
}

TEST_F(CanvasPixels, ACameraCapturesOnlyACanvasThatNamesIt) {
    Draw("Red: {rect: {top: 0, height: 50%}, components: {Image: {color: '#ff0000'}}}");
    Camera& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // Row 2 of 18 is within the upper half that Red covers.
    const auto captured = [&] { return Service<Graphics>().Capture(camera, {32, 18})->Pixels().At(16, 2); };
    EXPECT_NE(captured(), (Color{1.f, 0.f, 0.f}));
    Canvas& canvas = *root->GetComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas.worldCamera = camera;
    EXPECT_EQ(captured(), (Color{1.f, 0.f, 0.f}));
}

TEST_F(CanvasPixels, AGridOfButtonsTakesNoMoreDrawsThanOneButton) {
    const auto drawsFor = [this](int count) {
        std::string buttons;
        for (int i = 0; i < count; ++i)
            buttons += "B" + std::to_string(i) + ": {from: ui/parts/icon-text-button, with: {text: Go}},";
        // The canvas of the previous call has to go first, or its buttons would be counted too.
        Destroy(root);
        // Eighty buttons make ten rows of eight, 1256 by 672 units with the gaps, so all of them
        // fit on the canvas and none is left out for being off screen.
        Draw("All: {components: {Grid: {columns: 8, gap: 8, cell: [150, 60]}}, children: {" + buttons + "}}");
        return Service<Graphics>().LastFrameCounters().drawCalls;
    };
    const int forOne = drawsFor(1);
    EXPECT_EQ(drawsFor(80), forOne);
}

// With ZEPHON_SHOTS set to a folder, the pictures are drawn at full size and kept there to be looked at.
TEST_F(CanvasPixels, TheSamplerReachesTheEdgesOfANarrowAndAWideScreen) {
    const char* folder = std::getenv("ZEPHON_SHOTS");
    root = LoadAsset<Template>("ui/sampler")->Instantiate();
    for (const PixelSize& size : {PixelSize{1280, 720}, PixelSize{2400, 1080}}) {
        // Without the folder the sizes shrink to 160 by 90 and 300 by 135, which keeps both shapes
        // and saves time.
        Service<Window>().SetSize(folder ? size : size / 8);
        world.Step();
        picture = Service<Graphics>().Screenshot();
        const int width = picture.Width(), height = picture.Height();
        const Color bar = picture.At(0, 0);
        EXPECT_LT(glm::distance(picture.At(width - 1, 0).Rgb(), bar.Rgb()), 0.02f) << "the top bar, " << width;
        // The panels darken towards the bottom, but stay far from the bright page behind them.
        EXPECT_LT(glm::distance(picture.At(0, height - 1).Rgb(), bar.Rgb()), 0.15f) << "the side bar, " << width;
        const glm::ivec4 settings = Box("TopBar/Settings");
        EXPECT_LE(settings.x + settings.z, width);
        // At a width of 160 the right edge of the button must lie from 153 to 160.
        EXPECT_GT(settings.x + settings.z, width * 19 / 20) << "the last button keeps to the right";
        if (folder)
            std::ofstream{fmt::format("{}/sampler-{}x{}.png", folder, size.x, size.y), std::ios::binary}
                << AsText(picture.EncodePng());
    }
}

}  // namespace
