/*
 * Checks where a car loader puts its car, what is pointed at that car, and when the scene of the
 * chosen zone follows. The save slot is the input: a test writes the spawn location, the car or
 * the current zone into it, then loads a scene, and only then looks at the loader. The fixture's
 * tests run in the small scene below. The last two do without the fixture: one starts in the full
 * world, the other in a bare world that has no application.
 */
#include "game/driving/zones/CarLoader.h"
#include "core/util/Logger.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Service.h"
#include "game/driving/camera/VCT_Camera.h"
#include "game/driving/car/VornRepositionCarBehaviour.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
#include "game/progression/save/ZEPHONUser.h"
#include "tests/fixtures/GameContent.h"
#include "tests/fixtures/TestGame.h"

namespace QOR::ZEPHON::Gameplay {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// A scene with the driving camera, the minimap and a loader of one car, and spawn points in the city and at the
/// airport; the airport's brings a zone scene.
constexpr char Scene[] = R"(
children:
  DrivingCamera: {from: driving/camera}
  Minimap: {from: driving/minimap}
  Zone:
    components:
      WaitForNextLevelName: {WaitForLevelName: zone, LoadLevelAsync: true, LoadLevelAdditive: true,
                             AllowToReloadCurrentScene: false}
  City:
    position: [10, 0, -20]
    components:
      SpawnLocationBehaviour: {Location: {ZoneId: CITY}}
  Airport:
    position: [30, 0, 400]
    rotation: [0, 90, 0]
    components:
      SpawnLocationBehaviour: {Location: {ZoneId: AIRPORT}, LevelLoader: ../Zone}
  Loader:
    position: [-5, 0, 5]
    components:
      CarLoader:
        MiniMapFollowTarget: ../Minimap
        VCTCameraTarget: ../DrivingCamera
        AvailableCars: {Cars: [{CarType: SC01_MAXI5, ActionTemplate: cars/amplet/driving}]}
        SpawnLocations: [../City, ../Airport]
)";

class CarLoaders : public testing::Test {
protected:
    // Both names stand in the project's scene list below, and the Zone object of the scene asks
    // for the second one through WaitForLevelName.
    CarLoaders() {
        game.World().AddDocument("base", Scene);
        game.World().AddDocument("zone", "children: {Trees: }");
    }

    // Gives the running game's own slot, not a copy, so a test can write its choices straight into
    // it. A current slot must exist.
    ZEPHONSlot& Slot() { return *Ref(game.User<ZEPHONUser>().CurrentSlot().get()); }

    /// Starts the drive, and gives the loader.
    CarLoader& Drive() {
        // Fill the slot before this call: the loader has already chosen the place and made the car
        // by the end of the 0.1 s run. Each call loads the scene anew, so take the loader from the
        // latest call.
        Service<Scenes>().Load("base");
        game.Run(0.1);
        return *FindFirst<CarLoader>();
    }

    // Searches only below the loader, so null means that no car hangs there. The test of a car
    // missing from the catalogue relies on this.
    static Ref<Transform> Car(const CarLoader& loader) {
        const auto car = loader.GetTransform().GetComponentInChildren<VCT_CarControllerV3>();
        return car ? &car->GetTransform() : nullptr;
    }

    // The order of the scene list gives the numbers that Loaded() reports: boot 0, empty 1, base
    // 2, zone 3. Adding a scene before base would shift the expected 2 and 3 in the tests.
    Testing::TestGame game{
        {.fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"}, {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
         .project = "{scenes: [boot, empty, base, zone], layers: [Default, UI, Player, Traffic "
                    "Cars, Ground, Props, Triggers, VisibleInMiniMap, Preview]}"}};
};

TEST_F(CarLoaders, TheCarStartsAtTheChosenSpawnPointAndItsZoneArrivesASecondLater) {
    Slot().SelectedSpawnLocation = SpawnLocation{.ZoneId = ZoneType::AIRPORT};
    CarLoader& loader = Drive();
    const Ref<Transform> car = Car(loader);
    ASSERT_TRUE(car);
    EXPECT_EQ(car->Parent(), &loader.GetTransform());
    // The loader itself moves, from its own (-5, 0, 5) to the airport marker, and the car is its
    // child there.
    EXPECT_LT(glm::distance(loader.GetTransform().Position(), Vec3{30.f, 0.f, 400.f}), 1e-3f);
    EXPECT_NEAR(car->EulerAngles().y, 90.f, 0.5f);
    // Compares x and z only, so the height at which the car rests does not matter.
    EXPECT_LT(glm::distance(Vec2{car->Position().x, car->Position().z}, Vec2{30.f, 400.f}), 0.5f);
    EXPECT_EQ(loader.CarTransform().Get(), car.Get());
    EXPECT_EQ(loader.MiniMapFollowTarget->Target.Get(), car.Get());

    EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre(2));
    // With the 0.1 s from Drive this makes 0.8 s, still short of the second. The next run brings
    // it to 1.8 s.
    game.Run(0.7);
    EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre(2)) << "not before a second has passed";
    game.Run(1.);
    EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre(2, 3));
}

TEST_F(CarLoaders, WithoutASpawnPointTheCarStartsWhereTheLoaderStandsAndNoZoneIsLoaded) {
    // Two ways to have no spawn point: nothing chosen, and a zone for which the scene holds no
    // marker.
    for (const std::optional<SpawnLocation>& location :
         {std::optional<SpawnLocation>{}, std::optional{SpawnLocation{.ZoneId = ZoneType::OFFROAD}}}) {
        Slot().SelectedSpawnLocation = location;
        CarLoader& loader = Drive();
        ASSERT_TRUE(Car(loader));
        EXPECT_LT(glm::distance(loader.GetTransform().Position(), Vec3{-5.f, 0.f, 5.f}), 1e-3f);
        // Twice the delay of a zone scene, so that one on its way would have arrived by now.
        game.Run(2.);
        EXPECT_THAT(Service<Scenes>().Loaded(), ElementsAre(2));
    }
}

TEST_F(CarLoaders, ACarThatTheCatalogueLacksIsNotMadeAndTheCameraKeepsItsTarget) {
    // The scene's catalogue offers only SC01_MAXI5. For the test to mean anything the slot has to
    // know this other car, so either the selection succeeds or the slot already holds data for it.
    ASSERT_TRUE(Slot().SelectCarByType(CarType::SUV01_ARENA) || Slot().GetCarData(CarType::SUV01_ARENA));
    Slot().SelectCarByType(CarType::SUV01_ARENA);
    CarLoader& loader = Drive();
    EXPECT_FALSE(Car(loader));
    EXPECT_FALSE(loader.CarTransform());
    EXPECT_FALSE(loader.MiniMapFollowTarget->Target);
}

TEST_F(CarLoaders, AFallenCarGoesToItsZonesSpawnPointOrElseToWhereTheDriveBegan) {
    // The first case starts at the airport with the city as current zone, and the car returns to
    // the city marker, not to its start. The second has no marker for its zone, so the car returns
    // to the loader's own place.
    const std::tuple<std::optional<SpawnLocation>, ZoneType, Vec3> cases[] = {
        {SpawnLocation{.ZoneId = ZoneType::AIRPORT}, ZoneType::CITY, {10.f, 0.f, -20.f}},
        {std::nullopt, ZoneType::OFFROAD, {-5.f, 0.f, 5.f}},
    };
    for (const auto& [location, zone, expected] : cases) {
        SCOPED_TRACE(EnumName(zone));
        Slot().SelectedSpawnLocation = location;
        Slot().CurrenZone = zone;
        CarLoader& loader = Drive();
        const Ref<Transform> car = Car(loader);
        ASSERT_TRUE(car);
        // Far from both expected places, so only the respawn can bring the car there. No frame
        // runs before the check: the move happens within the call.
        car->SetPosition({200.f, -40.f, 200.f});
        car->GetComponent<VornRepositionCarBehaviour>()->ForceReSpawn();
        EXPECT_LT(glm::distance(car->Position(), expected), 1e-3f);
    }
}

TEST(CarLoader, TheWorldStartsTheStarterCarOnTheGroundOfTheChosenZoneAndBringsItsScene) {
    Testing::TestGame game{{.fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                                       {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
    ZEPHONSlot& slot = *Ref(game.User<ZEPHONUser>().CurrentSlot().get());
    for (const auto& [zone, name] : {std::pair{ZoneType::OFFROAD, "offroad"}, std::pair{ZoneType::CITY, "city"}}) {
        SCOPED_TRACE(name);
        slot.SelectedSpawnLocation = SpawnLocation{.ZoneId = zone};
        Service<Scenes>().Load("world");
        Ref<VCT_CarControllerV3> car;
        // Waits up to 600 frames, or 10 s, and stops at the first frame that has a car.
        for (int frame = 0; frame < 600 && !car; ++frame) {
            game.Run(1. / 60.);
            car = FindFirst<VCT_CarControllerV3>();
        }
        ASSERT_TRUE(car);
        // The frame that makes the car may have taken its last fixed step before it; the next one has stepped it.
        game.Run(2. / 60.);
        EXPECT_EQ(car->groundedWheels, 4) << "it appears on its wheels";
        float fastest = 0.f;
        for (int frame = 0; frame < 60; ++frame) {
            game.Run(1. / 60.);
            // The factor 3.6 turns metres per second into km/h, so the limit below is about 0.14
            // m/s. Keeping the peak of a whole second also catches a short jolt.
            fastest = std::max(fastest, glm::length(car->rigid->Velocity()) * 3.6f);
        }
        EXPECT_LT(fastest, 0.5f) << "and stands still on them";
        game.Run(2.);
        EXPECT_EQ(car->GetSceneObject().Name(), "Pipit");
        EXPECT_EQ(car->groundedWheels, 4);
        const Transform& spawn = FindFirst<CarLoader>()->GetTransform();
        EXPECT_LT(glm::distance(car->GetTransform().Position(), spawn.Position()), 1.5f);
        std::vector<std::string> scenes;
        for (const int index : Service<Scenes>().Loaded())
            scenes.push_back(Service<Scenes>().NameOf(index));
        // The exact list also shows, in the second round, that offroad from the first is no longer
        // loaded.
        EXPECT_THAT(scenes, ElementsAre("world", name));
        EXPECT_EQ(slot.CurrenZone, zone) << "its scene tells the slot where the car is";
    }
}

TEST(CarLoader, WithoutAnApplicationNothingIsMade) {
    Testing::TestWorld world{Testing::GameContent()};
    std::vector<std::string> errors;
    // The listener writes to errors by reference; errors is declared first and so outlives the
    // token.
    const auto token =
        RozuVeviviv::Logger::Current().OnLogError.Add([&](const std::string& line) { errors.push_back(line); });
    world.Instantiate("components: {CarLoader: {AvailableCars: {Cars: [{CarType: SC01_MAXI5, "
                      "ActionTemplate: cars/amplet/driving}]}}}");
    world.Step(2);
    // Matches the whole list, so a second error, or the same one repeated in the next step, fails
    // too.
    EXPECT_THAT(errors, ElementsAre("[CarLoader] - Start: GameApp Instance is not valid!"));
    EXPECT_FALSE(FindFirst<VCT_CarControllerV3>());
}

}  // namespace
}  // namespace QOR::ZEPHON::Gameplay
