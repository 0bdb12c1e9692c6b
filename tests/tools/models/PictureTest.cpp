/*
 * Renders small scenes of plain boxes and checks chosen pixels for colour, coverage and blending
 * at edges. The last test turns to the camera that Frame picks for a mesh and checks where the
 * mesh lands in the picture.
 */
#include "tools/bake/mesh/Shapes.h"
#include "tools/bake/picture/Rasteriser.h"

#include <gtest/gtest.h>

namespace Bake {
namespace {

// With a view of 90 degrees, a picture of 8 by 8 pixels spans -1 to 1 at a depth of 1, so a pixel
// there is 0.25 wide.
const Viewpoint LookingAhead{{0, 0, 0}, {0, 0, 1}, 90.f};

Mesh Lamp(std::uint32_t colour, glm::vec3 min, glm::vec3 max) {
    return BoxBetween(min, max, {"lamp", Rgb(colour)});
}

TEST(Rasteriser, ShowsTheNearestFaceTheRightWayRoundWithSoftEdges) {
    // The edge at x = 0.125 falls in the middle of a pixel.
    const Mesh nearRed = Lamp(0xff0000, {0.125f, 0, 1}, {5, 5, 1.001f});
    const Mesh farBlue = Lamp(0x0000ff, {-9, 0, 2}, {9, 9, 3});
    // Both orders of adding are tried, so that depth and not drawing order must decide what is in
    // front.
    for (const Mesh& scene : {Mesh{nearRed}.Add(farBlue), Mesh{farBlue}.Add(nearRed)}) {
        const Engine::Bitmap picture = Photograph(scene, LookingAhead, {8, 8}, Colour{1.f});
        EXPECT_EQ(picture.At(6, 1), (Engine::Color{1, 0, 0, 1}));
        EXPECT_EQ(picture.At(1, 1), (Engine::Color{0, 0, 1, 1}));
        EXPECT_EQ(picture.At(6, 6).a, 0.f);
        // Pixel 4 spans x from 0 to 0.25 at the red face, so red fills half of it and the blue
        // behind shows in the other half.
        EXPECT_GT(std::min(picture.At(4, 1).r, picture.At(4, 1).b), 0.4f);
    }
}

TEST(Rasteriser, DrawsAFloorThatRunsBehindTheEye) {
    // The floor runs from 50 behind the eye to 50 ahead, so its triangles cross the plane of the
    // eye and cannot simply be projected corner by corner.
    const Engine::Bitmap picture =
        Photograph(Lamp(0x00ff00, {-50, -2, -50}, {50, -1, 50}), LookingAhead, {8, 8}, Colour{1.f});
    EXPECT_EQ(picture.At(0, 7), (Engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(picture.At(4, 2).a, 0.f);
}

TEST(Rasteriser, FramesAMeshWholeAndLarge) {
    const Mesh plank = Box({1, 0.5f, 5}, {}).Move({7, 3, -4});
    const Engine::Bitmap picture = Photograph(plank, Frame(plank, {-1, -0.3f, -1}, 30.f, 2.f), {64, 32}, Colour{1.f});
    Bounds covered;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.At(x, y).a > 0.f)
                covered.Encapsulate(glm::vec3{x, y, 0});
    // In a picture 64 wide the plank should leave the same margin on both sides: 4 on the left,
    // and 63 - 4 = 59 on the right.
    EXPECT_NEAR(covered.min.x, 4.f, 1.f);
    EXPECT_NEAR(covered.max.x, 59.f, 1.f);
    EXPECT_NEAR(covered.Center().y, 15.5f, 2.f);
}

}  // namespace
}  // namespace Bake
