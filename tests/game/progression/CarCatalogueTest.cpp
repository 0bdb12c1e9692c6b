/*
 * Checks the car catalogue and colour assets, then the code that combines a catalogue entry with a
 * saved record to produce a car. The fixture loads both assets inside a test world and makes small
 * records on demand. The early tests only query the tables. The later ones build a garage car and
 * a drivable one, and compare their materials, colours and upgrade values with what the tables
 * say.
 */
#include "app/Application.h"
#include "core/save/DataContainerFactory.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "game/driving/car/QORVehicleUpgrader.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/progression/cars/CarClass.h"
#include "game/progression/cars/CarStatus.h"
#include "game/progression/cars/SpawnLocation.h"
#include "game/progression/save/CarData.h"
#include "tests/fixtures/GameContent.h"

namespace CarCatalogueTest {

using namespace Engine;
using namespace QOR::ZEPHON;
using namespace RozuVeviviv;
using namespace Testing;

class CarCatalogue : public testing::Test {
protected:
    // Members initialise in declaration order, so the world is up before the two assets load, and
    // this body runs after all three. The tests call Record only later, when the container classes
    // are registered.
    CarCatalogue() { DataContainerFactory::RegisterAll(*App::AllClasses()); }

    TestWorld world{GameContent()};
    std::shared_ptr<AvailableCars> cars = LoadAsset<AvailableCars>("cars/catalogue");
    std::shared_ptr<AvailableCarColors> colors = LoadAsset<AvailableCarColors>("cars/colors");

    // Makes a new container on each call, so one test's record is never shared. Just the type and
    // the paint are set; the rest stays as MakeData leaves it.
    std::shared_ptr<CarData> Record(CarType type, CarColorType color) {
        auto data = MakeData<CarData>();
        data->CarType = type;
        data->SelectedCarColor = color;
        return data;
    }
};

TEST_F(CarCatalogue, EveryCarHasItsTemplatesPictureAndAStockPaint) {
    // With the count equal to the number of types, and each type looked up successfully below,
    // there is no room for a spare entry.
    ASSERT_EQ(cars->Cars.size(), std::size(AllCarTypes));
    std::set<std::shared_ptr<Template>> drivingTemplates;
    for (const CarType type : AllCarTypes) {
        SCOPED_TRACE(EnumName(type));
        const CarInfo* info = cars->GetCarInfo4CarType(type);
        // Has to stop the test rather than merely note the failure, because the next lines
        // dereference the entry.
        ASSERT_TRUE(info);
        EXPECT_TRUE(info->ActionTemplate && info->GarageTemplate);
        EXPECT_TRUE(info->CarSprite);
        EXPECT_EQ(cars->GetSprite4CarType(type), info->CarSprite);
        EXPECT_TRUE(colors->GetCarColor4CarColor(info->StockColor));
        // The set compares pointers, so two types that share one template object collapse into one
        // element and the size check after the loop falls short.
        drivingTemplates.insert(info->ActionTemplate);
    }
    EXPECT_EQ(drivingTemplates.size(), std::size(AllCarTypes)) << "two cars drive alike";
    EXPECT_FALSE(cars->GetCarInfo4CarType(CarType::INVALID));
    EXPECT_FALSE(cars->GetSprite4CarType(CarType::INVALID));
}

TEST_F(CarCatalogue, ThePaintsFollowTheColoursValues) {
    ASSERT_EQ(colors->Colors.size(), 8u);
    for (std::size_t index = 0; index < colors->Colors.size(); ++index) {
        // Position and id must convert both ways: the entry at position 3 needs an id whose index
        // is 3, and index 3 must give that id back. Reordering the asset breaks this.
        EXPECT_EQ(CarColor::GetIndex4CarColor(colors->Colors[index].Id), static_cast<int>(index));
        EXPECT_EQ(CarColor::GetCarColor4Index(static_cast<int>(index)), colors->Colors[index].Id);
    }
    EXPECT_EQ(colors->GetMaterial4CarColor(CarColorType::GREEN, true)->GetColor("_Color"),
              colors->GetColor4CarColor(CarColorType::GREEN));
    // Colour lookup throws for INVALID, while the sprite lookups return something empty. Callers
    // cannot treat the two alike.
    EXPECT_THROW(colors->GetColor4CarColor(CarColorType::INVALID), std::out_of_range);

    const auto classes = LoadAsset<AvailableCarClasses>("cars/classes");
    EXPECT_TRUE(classes->GetSprite4CarClassType(CarClassType::OFFROAD));
    EXPECT_FALSE(classes->GetSprite4CarClassType(CarClassType::INVALID));
    EXPECT_EQ(LoadAsset<AvailableSpawnLocations>("cars/locations")->Locations.size(), 3u);
}

TEST_F(CarCatalogue, ClassNamesAreTheirKeysAndAnythingElseIsUnknown) {
    // The first argument is null, so the key has to come from the class type alone.
    EXPECT_EQ(CarClass::GetDisplayName(nullptr, CarClassType::HYPERCAR), "STR_CLASS_HYPERCAR");
    EXPECT_EQ(CarClass::GetDisplayDescription(nullptr, CarClassType::ALL), "STR_CLASS_ALL_DESC");
    EXPECT_EQ(CarClass::GetDisplayName(nullptr, CarClassType::INVALID), "??");
    EXPECT_EQ(CarClass::GetDisplayDescription(nullptr, static_cast<CarClassType>(42)), "??");
    EXPECT_EQ(CarInfo::GetDisplayName(CarType::SC12_EAGLERZ), "STR_SC12_EAGLERZ");
}

TEST_F(CarCatalogue, AGarageCarIsPaintedForTheGarageAndNeverDriven) {
    const CarInfo& info = *cars->GetCarInfo4CarType(CarType::SC03_GALLOPGT);
    Transform& stand = SceneObject::Create("Stand").GetTransform();
    SceneObject* car =
        info.InstanciateGarageCar(&stand, Record(CarType::SC03_GALLOPGT, CarColorType::YELLOW), colors.get());
    ASSERT_TRUE(car);
    const auto status = car->GetComponent<CarStatus>();
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->IsDummy());
    EXPECT_FALSE(car->GetComponent<VCT_CarControllerV3>());
    // The flag is true here and false for the drivable car below, so each kind takes its own
    // material for a paint.
    EXPECT_EQ(status->BodyMesh->GetMaterial(), colors->GetMaterial4CarColor(CarColorType::YELLOW, true));
    EXPECT_EQ(car->GetTransform().LocalPosition(), Vec3(0.f, 0.5f, 0.f));
    EXPECT_EQ(car->GetTransform().Parent(), &stand);
    // The speed query must work on a car that has no controller, and give zero.
    EXPECT_EQ(status->GetCurrentVelocity(), 0.f);
}

TEST_F(CarCatalogue, ADrivableCarTakesItsPaintSparksAndUpgrades) {
    const CarInfo& info = *cars->GetCarInfo4CarType(CarType::SUV04_BOXER);
    const auto record = Record(CarType::SUV04_BOXER, CarColorType::BLUE);
    // Without balance data every level gives no upgrade: what the template held must not stay.
    SceneObject& car = info.ActionTemplate->InstantiateInactive();
    QORVehicleUpgrader& upgrader = *car.GetComponent<QORVehicleUpgrader>();
    // Starting from 1, a zero after Configure proves that the value was overwritten. A single
    // field left alone would make the sum 1.
    upgrader.powerUpgrade = upgrader.handlingUpgrade = upgrader.brakeUpgrade = 1.f;
    car.SetActive(true);
    world.Step();
    const auto status = car.GetComponent<CarStatus>();
    status->Configure(info, record, colors.get());

    EXPECT_FALSE(status->IsDummy());
    EXPECT_EQ(status->BodyMesh->GetMaterial(), colors->GetMaterial4CarColor(CarColorType::BLUE, false));
    EXPECT_EQ(upgrader.powerUpgrade + upgrader.handlingUpgrade + upgrader.brakeUpgrade, 0.f);
    const auto& sparks = car.GetComponent<VCT_CarControllerV3>()->contactSparkeList;
    // Calling front() on an empty vector is undefined, hence the assertion before it.
    ASSERT_FALSE(sparks.empty());
    const auto sparkles = sparks.front()->GetComponent<ContactSparkles>();
    ASSERT_TRUE(sparkles);
    EXPECT_EQ(sparkles->DEBUG_fragmentColor, colors->GetColor4CarColor(CarColorType::BLUE));
    EXPECT_EQ(sparkles->fragmentsParticleSystem->startColor, colors->GetColor4CarColor(CarColorType::BLUE));

    status->SetLightAtributte(0.25f);
    EXPECT_EQ(status->BodyMesh->GetMaterial()->GetFloat("_ShadowIntensity"), 0.25f);
}

TEST_F(CarCatalogue, ACarWithoutATemplateMakesNothing) {
    // A copy, so clearing the template leaves the entry in the loaded catalogue untouched.
    CarInfo info = *cars->GetCarInfo4CarType(CarType::SC01_MAXI5);
    info.ActionTemplate = nullptr;
    // Comparing counts before and after also catches a half-built car left in the world when the
    // call returns null.
    const std::size_t before = FindAll<CarStatus>().size();
    EXPECT_FALSE(info.InstanciateActionCar(nullptr, Record(CarType::SC01_MAXI5, CarColorType::RED), colors.get()));
    EXPECT_EQ(FindAll<CarStatus>().size(), before);
}

}  // namespace CarCatalogueTest
