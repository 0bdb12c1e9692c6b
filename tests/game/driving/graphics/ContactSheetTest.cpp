#include "engine/platform/Bytes.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "tests/fixtures/GameContent.h"

#include <fmt/format.h>

#include <fstream>

using namespace Engine;

namespace {

constexpr std::array Cars{"aurex",   "solenne", "falcata", "ionara", "tessark",  "stingfly", "veldra", "rumbler",
                          "marlowe", "amplet",  "wisp",    "pipit",  "dunelark", "tuskar",   "crag",   "bastion"};

struct Side {
    const char* name;
    float yaw;  ///< Degrees round the car from straight ahead of it.
};
constexpr std::array Sides{Side{"front", 35.f}, Side{"flank", 90.f}, Side{"rear", 215.f}};

constexpr PixelSize Cell{320, 180};

/// The share of the picture that differs from the empty ground.
float Coverage(const Bitmap& shot, const Bitmap& empty) {
    int differing = 0;
    for (int y = 0; y < shot.Height(); ++y)
        for (int x = 0; x < shot.Width(); ++x)
            differing += glm::distance(shot.At(x, y).Rgb(), empty.At(x, y).Rgb()) > 0.08f;
    return float(differing) / float(shot.Width() * shot.Height());
}

// Every car is seen from the front, the side and behind, at one distance, on the same ground and light: each must
// fill a like share of the picture. With ZEPHON_SHOTS set to a folder, the pictures go there as one sheet to look at.
TEST(CarContactSheet, EveryCarShowsWholeAndInProportionFromThreeSides) {
    const char* folder = std::getenv("ZEPHON_SHOTS");
    Testing::TestWorld world{Testing::GameContent()};
    Service<Window>().SetSize(Cell);
    world.Instantiate(R"(
children:
  Daylight: {from: render/daylight}
  Ground:
    position: [0, -0.02, 0]
    scale: 200
    components: {MeshRenderer: {mesh: meshes/ground, material: materials/asphalt, tint: "#8a8c92"}}
  Eye:
    components: {Camera: {fieldOfView: 40, farClip: 400, backgroundColor: "#bcd4ec"}}
)");
    Transform& eye = FindFirst<Camera>()->GetTransform();
    const auto look = [&](const Side& side) {
        const Quat round = Euler(0.f, side.yaw, 0.f);
        eye.SetPositionAndRotation(round * Vec3{0.f, 1.9f, 6.5f}, {});
        eye.LookAt(Vec3{0.f, 0.6f, 0.f});
    };
    Graphics& graphics = Service<Graphics>();
    world.Run(0.5);

    std::array<Bitmap, Sides.size()> empty;
    for (std::size_t side = 0; side < Sides.size(); ++side) {
        look(Sides[side]);
        world.Step();
        empty[side] = graphics.Screenshot();
    }

    constexpr int Columns = 2 * int(Sides.size());
    Bitmap sheet{{Cell.x * Columns, Cell.y * int(Cars.size()) / 2}, empty[0].Format()};
    for (std::size_t car = 0; car < Cars.size(); ++car) {
        SceneObject& model = LoadAsset<Template>(fmt::format("cars/{}/visual", Cars[car]))->Instantiate();
        for (std::size_t side = 0; side < Sides.size(); ++side) {
            SCOPED_TRACE(fmt::format("{} from the {}", Cars[car], Sides[side].name));
            look(Sides[side]);
            world.Step();
            const Bitmap shot = graphics.Screenshot();
            EXPECT_THAT(Coverage(shot, empty[side]), testing::AllOf(testing::Gt(0.08f), testing::Lt(0.5f)));
            sheet.Paste(Cell.x * int((car % 2) * Sides.size() + side), Cell.y * int(car / 2), shot);
        }
        Destroy(model);
        world.Step();
    }
    if (folder)
        std::ofstream{fmt::format("{}/cars.png", folder), std::ios::binary} << AsText(sheet.EncodePng());
}

}  // namespace
