/*
 * Checks how screen height and memory decide a device's quality tier, and what the tier then does
 * to a scene. Those facts sit in shared services, so a test describes the device first, then
 * instantiates the tier settings and steps the world before it reads the tier. Scenes come in
 * after that, and their adapter takes camera, fog, sky and traffic values from the chosen tier. In
 * a world without tiers the adapter goes by its own recomendedSpecs instead.
 */
#include "game/driving/graphics/GraphicQualitySetting.h"
#include "game/driving/graphics/SceneQuality.h"

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "game/driving/traffic/KVTrafficSpawner.h"
#include "tests/fixtures/GameContent.h"

using namespace Engine;
using namespace QOR::ZEPHON;
using namespace Testing;

namespace {

// Tier 0 asks for no memory and is also what a screen lower than its 500 gets. It alone carries
// values for cameras, fog, sky and traffic, so the scene test below has to land on it.
constexpr std::string_view Tiers = R"(
components:
  GraphicQualitySetting:
    Settings:
      - {qualityTier: 0, minScreenHeight: 500, resolutionMultiplier: 0.75, CloseCameraFarClip: 200,
         FarCameraNearClip: 150, FogDistance: 70, cloudySky: true, trafficDensity: 7}
      - {qualityTier: 1, minScreenHeight: 720, minimumRAM: 2000, minimumgraphicsMemorySize: 512}
      - {qualityTier: 2, minScreenHeight: 1080, minimumRAM: 4000, minimumgraphicsMemorySize: 1024}
)";

// The second close camera has no far one to go with it.
constexpr std::string_view Scene = R"(
components:
  AdaptCamerasToPerformance:
    sunFlare: ./Flare
    cloudySkyEffect: ./Clouds
    closeCamerasReference: [./Close, ./Cockpit]
    farCamerasReference: [./Far]
    fogSettginsReference: .
    trafficSpawner: ./Traffic
    recomendedSpecs: {minimumRam: 2500, lowCloseCameraFarClip: 111, highCloseCameraFarClip: 999}
  FogSettings: {distanceView: 400}
  DisableObjectsByQualitySetting: {deactivateObjects: [./Birds, null]}
children:
  Flare: {components: {QORLightFlareFinder: }}
  Clouds: {active: false}
  Birds:
  Close: {components: {Camera: }}
  Cockpit: {components: {Camera: }}
  Far: {components: {Camera: }}
  Traffic: {active: false, components: {KVTrafficSpawner: }}
)";

// Both memory figures are in the units of the tier settings: a memory of 4000 just meets
// minimumRAM: 4000.
void DescribeDevice(PixelSize screen, int memory, int graphicsMemory) {
    Service<Window>().SetSize(screen);
    Service<Device>().SystemMemorySize = memory;
    Service<Graphics>().PretendMemorySize(graphicsMemory);
}

TEST(QualityTier, IsTheHighestForWhichTheScreenAndEitherMemorySuffice) {
    const struct {
        // One short of a limit loses the tier: a height of 1079 gives tier 1 whatever the memory.
        // With 3999 and 511 both memories miss tier 2, but 3999 still covers the 2000 of tier 1.
        // In the second row a system memory of 1000 would not even do for tier 1, and the graphics
        // memory of 1024 carries tier 2 alone.
        int height, memory, graphicsMemory, tier;
    } devices[] = {{1080, 4000, 0, 2},   {1080, 1000, 1024, 2}, {1079, 8000, 4096, 1},
                   {1080, 3999, 511, 1}, {719, 8000, 4096, 0},  {300, 100, 0, 0}};
    for (const auto& device : devices) {
        TestWorld world{GameContent()};
        DescribeDevice({1920, device.height}, device.memory, device.graphicsMemory);
        world.Instantiate(Tiers);
        world.Step();
        EXPECT_EQ(GraphicQualitySetting::ChosenTier().value().qualityTier, device.tier) << device.height;
        EXPECT_EQ(Service<Graphics>().GetQualityLevel(), device.tier);
    }
}

TEST(QualityTier, OfTheGameGoesByGraphicsMemoryAlone) {
    // Screen and system memory stay the same in all three rows, so the tier can only follow the
    // graphics memory.
    for (const auto [graphicsMemory, tier] : {std::pair{0, 0}, {1024, 1}, {2048, 2}}) {
        TestWorld world{GameContent()};
        DescribeDevice({1280, 720}, 512'000, graphicsMemory);
        LoadAsset<Template>("graphics/quality")->Instantiate();
        world.Step();
        EXPECT_EQ(Service<Graphics>().GetQualityLevel(), tier);
    }
}

TEST(QualityTier, TheLowestLeavesOutTheSecondEffectsOfAPickUp) {
    for (const auto [graphicsMemory, shown] : {std::pair{0, false}, {2048, true}}) {
        SCOPED_TRACE(graphicsMemory);
        TestWorld world{GameContent()};
        DescribeDevice({1280, 720}, 512'000, graphicsMemory);
        LoadAsset<Template>("graphics/quality")->Instantiate();
        world.Step();
        // The rig and the car come in once the tier is settled, and get a step of their own before
        // their objects are read.
        const SceneObject& rig = world.Instantiate("from: driving/camera");
        const SceneObject& car = LoadAsset<Template>("cars/pipit/driving")->Instantiate();
        world.Step();
        EXPECT_EQ(rig.GetTransform().Find("Pivot/PickUp")->GetSceneObject().IsActiveInHierarchy(), shown);
        EXPECT_EQ(car.GetTransform().Find("Rewards/Drawn")->GetSceneObject().IsActiveInHierarchy(), shown);
        EXPECT_TRUE(car.GetTransform().Find("Rewards/Box")->GetSceneObject().IsActiveInHierarchy());
    }
}

TEST(QualityTier, ReachesTheScenesCamerasFogSkyAndTraffic) {
    TestWorld world{GameContent()};
    // The height would do for tier 2, but neither memory meets tier 1 or 2. So tier 0 applies, and
    // its multiplier of 0.75 turns 1920 x 1080 into 1440 x 810.
    DescribeDevice({1920, 1080}, 1000, 0);
    world.Instantiate(Tiers);
    world.Step();
    SceneObject& scene = world.Instantiate(Scene);
    world.Step();

    const auto& adapter = *scene.GetComponent<AdaptCamerasToPerformance>();
    EXPECT_EQ(Screen::Resolution(), PixelSize(1440, 810));
    // Index 1 is the cockpit camera, which has no far partner and must get its clip distance all
    // the same.
    EXPECT_EQ(adapter.closeCamerasReference[1]->farClip, 200.f);
    EXPECT_EQ(adapter.farCamerasReference[0]->nearClip, 150.f);
    EXPECT_EQ(Service<ShaderGlobals>().FindFloat("_MinDistanceShaderFog"), 70.f);
    // The tier's FogDistance feeds the minimum alone; 400 is the scene's own distanceView.
    EXPECT_EQ(Service<ShaderGlobals>().FindFloat("_DistanceShaderFog"), 400.f);
    EXPECT_EQ(adapter.trafficSpawner->totalAmountOfCars, 7);
    // Clouds starts inactive, so finding it means that cloudySky switched it on.
    EXPECT_TRUE(FindObjectNamed("Clouds"));
    EXPECT_FALSE(FindObjectNamed("Flare"));
    EXPECT_FALSE(FindObjectNamed("Birds"));
}

TEST(QualityByMemory, ShrinksOnlyAWideScreenOfASmallDevice) {
    // Against a minimumRam of 2500, a memory of 2000 gets the low far clip of 111 and one of 3000
    // the high 999. The width of 2560 shrinks to two thirds, 1706.67 cut to 1706, while 2000 is
    // kept even on the small device.
    const struct {
        int width, memory, resolution;
        float farClip;
    } devices[] = {{2560, 2000, 1706, 111.f}, {2560, 3000, 2560, 999.f}, {2000, 2000, 2000, 111.f}};
    for (const auto& device : devices) {
        TestWorld world{GameContent()};
        DescribeDevice({device.width, 1440}, device.memory, 0);
        auto& adapter = *world.Instantiate(Scene).GetComponent<AdaptCamerasToPerformance>();
        world.Step();
        EXPECT_TRUE(FindObjectNamed("Birds")) << "no tier was chosen";
        adapter.thing();
        EXPECT_EQ(Screen::Resolution().x, device.resolution);
        EXPECT_EQ(adapter.closeCamerasReference[0]->farClip, device.farClip);
    }
}

}  // namespace
