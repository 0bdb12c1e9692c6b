/*
 * Dresses an instantiated car according to its info and save data. Configure is the entry point:
 * it stores both, decides from the vehicle controller whether the car is drivable, paints it, and
 * for a drivable car also tints the sparks and passes on the upgrades. The other setters work on
 * whatever material the body has at that moment, so they depend on the paint being set first.
 */
#include "game/progression/cars/CarStatus.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/CubeMap.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/SceneObject.h"
#include "game/driving/car/QORVehicleUpgrader.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/progression/save/CarData.h"

namespace QOR::ZEPHON {

void CarStatus::Configure(const ZEPHON::CarInfo& carInfo, std::shared_ptr<ZEPHON::CarData> carData,
                          const AvailableCarColors* carColors) {
    // From here on the member is the one to read; the parameter has been moved from.
    CarData = std::move(carData);
    // Copied before the painting below, because SetColor takes the occlusion texture from the
    // member.
    CarInfo = carInfo;
    if (DetailMesh && carInfo.DetailMaterial)
        DetailMesh->SetMaterial(carInfo.DetailMaterial);
    GetTransform().SetLocalPosition({0.f, 0.5f, 0.f});
    m_carController = GetComponent<VCT_CarControllerV3>();
    // Must be known before SetColor, which chooses between the garage and the driving material by
    // it.
    isDummy = !m_carController;
    if (carColors && CarData) {
        // The consistency pass keeps the selection valid; a damaged one falls back to the car's stock paint.
        const CarColor* color = carColors->GetCarColor4CarColor(CarData->SelectedCarColor);
        if (!color)
            color = carColors->GetCarColor4CarColor(carInfo.StockColor);
        // With neither the selected nor the stock paint in the list, the template's own material
        // stays.
        if (color)
            SetColor(*color);
    }
    if (!isDummy) {
        // Follows the painting because it reads the colour back from the body's material.
        SetColorToDamageParticles();
        m_carUpgrader = GetComponent<QORVehicleUpgrader>();
        ApplyCarUpgrades();
    }
    rb = GetComponent<Engine::Rigidbody>();
}

void CarStatus::SetColor(const CarColor& color) {
    const std::shared_ptr<Engine::Material> material = isDummy ? color.MaterialGarage : color.MaterialActionPhase;
    if (!material)
        return;
    // Shared by every car in that paint: each car sets its own textures before it is drawn.
    material->SetTexture("_AO", CarInfo.AOTexture);
    if (BodyMesh)
        BodyMesh->SetMaterial(material);
    // A display car keeps the interior its template came with.
    if (!isDummy && InteriorBodyMesh)
        InteriorBodyMesh->SetMaterial(color.MaterialActionPhase);
}

void CarStatus::SetColorToDamageParticles() {
    if (!m_carController || !BodyMesh || !BodyMesh->GetMaterial())
        return;
    // The sparks follow the material's own "_Color", not CarColor::Color, which is what widgets
    // show.
    const Engine::Color paint = BodyMesh->GetMaterial()->GetColor("_Color");
    for (const auto& sparks : m_carController->contactSparkeList)
        if (sparks)
            if (const auto sparkles = sparks->GetComponent<ContactSparkles>())
                sparkles->SetColorToFragmentsParticleSystem(paint);
}

void CarStatus::ApplyCarUpgrades() {
    // The upgrader is fetched for drivable cars alone, so a display car stops here.
    if (!CarData || !m_carUpgrader)
        return;
    m_carUpgrader->handlingUpgrade = CarData->GetHandlingFactor();
    m_carUpgrader->brakeUpgrade = CarData->GetBrakeFactor();
    m_carUpgrader->powerUpgrade = CarData->GetSpeedFactor();
    // Comes last, once all three factors are in place.
    m_carUpgrader->ApplyUpgradeConfiguration();
}

// Not part of Configure. Called before the paint is set, it would give the reflections to the
// template's material, which SetColor then replaces.
void CarStatus::SetCubeMap() {
    if (!BodyMesh || !BodyMesh->GetMaterial())
        return;
    BodyMesh->GetMaterial()->SetTexture("_ReflectionTex", isDummy ? CarInfo.GarageCubeMap : CarInfo.ActionPhaseCubeMap);
}

float CarStatus::GetCurrentVelocity() const {
    if (!rb)
        return 0.f;
    const Engine::Vec3 velocity = rb->Velocity();
    // No root is taken, so compare with squared limits: a velocity of (3, 0, 4) gives 25 for 5
    // m/s, and a limit of 10 m/s is 100.
    return velocity.x * velocity.x + velocity.y * velocity.y + velocity.z * velocity.z;
}

void CarStatus::SetLightAtributte(float lightValue) {
    if (BodyMesh && BodyMesh->GetMaterial())
        BodyMesh->GetMaterial()->SetFloat("_ShadowIntensity", lightValue);
    for (const auto& wheel : WheelsMesh)
        if (wheel && wheel->GetMaterial())
            wheel->GetMaterial()->SetFloat("_ShadowIntensity", lightValue);
}

void ContactSparkles::SetColorToFragmentsParticleSystem(Engine::Color color) {
    // Recorded even when no particle system is assigned.
    DEBUG_fragmentColor = color;
    if (fragmentsParticleSystem)
        fragmentsParticleSystem->startColor = color;
}

}  // namespace QOR::ZEPHON
