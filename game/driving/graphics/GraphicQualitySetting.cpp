/*
 * Chooses a quality tier from the screen's height and the device's memory, and applies its
 * resolution and quality level. At the start the device is measured first, then the tier is
 * picked, then applied, as each step reads what the one before stored. The chosen tier is kept by
 * value, and scene components ask for it through the static getter.
 */
#include "game/driving/graphics/GraphicQualitySetting.h"

#include "core/util/Logger.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"

namespace QOR::ZEPHON {

using namespace Engine;

std::optional<QualitySettingsTier> GraphicQualitySetting::ChosenTier() {
    const auto instance = ValidInstance();
    return instance ? instance->currentGraphicSettings : std::nullopt;
}

void GraphicQualitySetting::HandleStarted() {
    DetecDeviceTier();
    ApplyGraphicSettings();
}

void GraphicQualitySetting::Measure() {
    const Device& device = Service<Device>();
    screenWidth = float(Screen::Width());
    screenHeight = float(Screen::Height());
    screenDPI = Screen::DotsPerInch();
    graphicsMemorySize = Service<Graphics>().MemorySize();
    usesMultiTreading = Graphics::DrawsOnThreadOfItsOwn;
    processorCount = device.ProcessorCount;
    processorFrecuency = device.ProcessorFrequency;
    systemMemorySize = device.SystemMemorySize;
}

bool GraphicQualitySetting::Qualifies(const QualitySettingsTier& tier) const {
    // The height is a must, while either memory will do: with the default minimums, 1000 MB of RAM
    // and 512 MB of graphics memory pass.
    return screenHeight >= float(tier.minScreenHeight) &&
           (systemMemorySize >= tier.minimumRAM || graphicsMemorySize >= tier.minimumgraphicsMemorySize);
}

void GraphicQualitySetting::DetecDeviceTier() {
    Measure();
    // The loop does not stop at a match, so the last tier that qualifies wins. The first is taken
    // unchecked as the fallback; an empty list leaves the choice as it was.
    for (const QualitySettingsTier& tier : Settings)
        if (&tier == &Settings.front() || Qualifies(tier))
            currentGraphicSettings = tier;
}

void GraphicQualitySetting::ApplyGraphicSettings() {
    if (!currentGraphicSettings)
        return;
    // Scales the measured size, not the current one, so applying twice without measuring again
    // does not shrink twice: 1920 by 1080 at 0.5 stays 960 by 540.
    Screen::SetResolution(PixelSize{Vec2{screenWidth, screenHeight} * currentGraphicSettings->resolutionMultiplier});
    Service<Graphics>().SetQualityLevel(currentGraphicSettings->qualityTier);
}

void GraphicQualitySetting::LogDeviceSpecs() const {
    using RozuVeviviv::Logger;
    Logger::LogError("Screen Width: {0}", Screen::Width());
    Logger::LogError("Screen Height: {0}", Screen::Height());
    Logger::LogError("Screen DPI: {0}", screenDPI);
    Logger::LogError("Graphics Memory: {0}", graphicsMemorySize);
    Logger::LogError("RAM: {0}", systemMemorySize);
    Logger::LogError("Support multithreading: {0}", usesMultiTreading);
    Logger::LogError("Processor count: {0}", processorCount);
    Logger::LogError("Processor freq: {0}", processorFrecuency);
}

}  // namespace QOR::ZEPHON
