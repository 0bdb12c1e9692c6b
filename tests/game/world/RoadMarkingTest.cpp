#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderWorld.h"

using namespace Engine;

namespace {

class RoadMarking : public RenderWorld {
protected:
    /// A line 5 cm wide down the middle of the picture from 10 m to 200 m ahead, laid out as the bake lays a
    /// marking: each corner holds its offset across the line, and the normal holds the line's right.
    MeshRenderer& AddLine() {
        constexpr float HalfWidth = 0.025f;
        std::vector<Vertex> corners;
        for (const Vec2& at : {Vec2{-1.f, 200.f}, {1.f, 200.f}, {1.f, 10.f}, {-1.f, 10.f}})
            corners.push_back({{at.x * HalfWidth, 0.f, at.y}, Axis::Right, {at.x * HalfWidth, 0.f}});
        auto& line = Make<MeshRenderer>("components: {MeshRenderer: {material: world/materials/marking}}");
        line.mesh = std::make_shared<Mesh>(std::move(corners), std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
        Material& paint = line.OwnMaterial();
        paint.SetFloat("_PixelsHigh", 32.f);
        paint.SetColor("_Shade", Colors::White);
        return line;
    }
};

/// The brightness of each row of the picture.
std::vector<float> Rows(const Bitmap& shot) {
    std::vector<float> rows(std::size_t(shot.Height()), 0.f);
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            rows[std::size_t(y)] += shot.At(x, y).g;
    return rows;
}

TEST_F(RoadMarking, AFarThinLineStaysInViewAndDoesNotFlickerAsTheCameraCreepsSideways) {
    Instantiate("{rotation: [90, 0, 0], components: {Light: }}");
    auto& camera =
        Make<Camera>("{rotation: [30, 0, 0], components: {Camera: {fieldOfView: 40, backgroundColor: '#000000'}}}");
    AddLine();

    // A pixel there is wider than the line everywhere, so without help it would come and go row by row.
    std::vector<std::vector<float>> shots;
    for (int step = 0; step < 8; ++step) {
        camera.GetTransform().SetPosition({0.06f * float(step), 5.f, 0.f});
        shots.push_back(Rows(GetGraphics().Screenshot()));
    }
    int rowsWithTheLine = 0;
    for (std::size_t row = 0; row < shots[0].size(); ++row) {
        const auto [least, most] = std::ranges::minmax(shots, {}, [row](const auto& rows) { return rows[row]; });
        if (most[row] < 0.01f)
            continue;
        ++rowsWithTheLine;
        EXPECT_GT(least[row], most[row] * 0.7f) << "row " << row;
    }
    EXPECT_GT(rowsWithTheLine, 10);
}

}  // namespace
