#pragma once

#include "core/util/Singleton.h"

namespace QOR::ZEPHON {

/// What a device must have for a tier, and what it then gets.
struct QualitySettingsTier {
    int qualityTier = 0;  ///< The engine's quality level. 0 or less marks the lowest tier.
    int minScreenHeight = 0;
    int minimumRAM = 1500;                ///< Megabytes. Either kind of memory qualifies a device.
    int minimumgraphicsMemorySize = 512;  ///< Megabytes.
    float resolutionMultiplier = 1.f;
    int CloseCameraFarClip = 300;
    int FarCameraNearClip = 250;
    int FogDistance = 300;  ///< Metres at which the fog begins.
    bool sunFlare = false;
    bool cloudySky = false;
    bool carShadowProjector = false;
    int trafficDensity = 0;  ///< How many traffic cars there are.

    ENGINE_RECORD(QualitySettingsTier, qualityTier, minScreenHeight, minimumRAM, minimumgraphicsMemorySize,
                  resolutionMultiplier, CloseCameraFarClip, FarCameraNearClip, FogDistance, sunFlare, cloudySky,
                  carShadowProjector, trafficDensity)
};

/// Measures the device once, when it starts, and chooses the quality tier for the whole run.
class GraphicQualitySetting : public RozuVeviviv::PersistentSingleton<GraphicQualitySetting> {
public:
    float screenDPI = 0.f;
    int graphicsMemorySize = 0;  ///< Megabytes.
    bool usesMultiTreading = false;
    int processorCount = 0;
    int processorFrecuency = 0;  ///< MHz.
    int systemMemorySize = 0;    ///< Megabytes.
    float screenHeight = 0.f;
    float screenWidth = 0.f;

    std::vector<QualitySettingsTier> Settings = std::vector<QualitySettingsTier>(3);  ///< From the lowest.
    std::optional<QualitySettingsTier> currentGraphicSettings;

    /// Nothing in a game without this component, or before it has started.
    static std::optional<QualitySettingsTier> ChosenTier();

    void DetecDeviceTier();
    void ApplyGraphicSettings();
    void LogDeviceSpecs() const;

    void HandleStarted() override;

    ENGINE_CLASS(GraphicQualitySetting, Engine::Component, Settings, DetecDeviceTier, ApplyGraphicSettings,
                 LogDeviceSpecs)

private:
    void Measure();
    bool Qualifies(const QualitySettingsTier& tier) const;
};

}  // namespace QOR::ZEPHON
