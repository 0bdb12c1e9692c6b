#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Asset.h"

#include <vector>

namespace Engine {
class Template;
}

namespace QOR::ZEPHON {

/// What all of the player's cars, and the controls that drive them, have in common.
class VCT_Settings : public Engine::Asset {
public:
    enum class Units { KMH, MPH };
    enum class ControllerType { Keyboard, Mobile, Custom };
    using Clip = std::shared_ptr<Engine::AudioClip>;

    /// Loaded on first use, and kept for the run.
    static VCT_Settings& Instance();

    float maxAngularVelocity = 6.f;  ///< Radians per second.
    bool useAutomaticGear = true;
    bool runEngineAtAwake = true;
    bool autoReverse = true;    ///< Braking to a stop goes on into reverse without lifting the pedal.
    bool autoReset = true;      ///< A car that lies on its side or roof is set upright.
    bool useTelemetry = false;  ///< Logs the gear changes.
    Units units = Units::KMH;

    ControllerType controllerType = ControllerType::Keyboard;
    float UIButtonSensitivity = 5.f;  ///< How fast a held button's input rises, per second.
    float UIButtonGravity = 5.f;      ///< How fast a released one's falls.

    bool dontUseAnyParticleEffects = false;
    bool dontUseSkidmarks = false;
    std::shared_ptr<Engine::Template> skidmarksManager;
    std::shared_ptr<Engine::Template> contactParticles;

    std::vector<Clip> gearShiftingClips, crashClips, blowoutClip, exhaustFlameClips;
    Clip reversingClip, windClip, brakeClip, indicatorClip, NOSClip, turboClip;
    float maxGearShiftingSoundVolume = 0.25f;
    float maxCrashSoundVolume = 1.f;
    float maxWindSoundVolume = 0.1f;
    float maxBrakeSoundVolume = 0.1f;

    ENGINE_CLASS(VCT_Settings, Engine::Asset, maxAngularVelocity, useAutomaticGear, runEngineAtAwake, autoReverse,
                 autoReset, useTelemetry, units, controllerType, UIButtonSensitivity, UIButtonGravity,
                 dontUseAnyParticleEffects, dontUseSkidmarks, skidmarksManager, contactParticles, gearShiftingClips,
                 crashClips, blowoutClip, exhaustFlameClips, reversingClip, windClip, brakeClip, indicatorClip, NOSClip,
                 turboClip, maxGearShiftingSoundVolume, maxCrashSoundVolume, maxWindSoundVolume, maxBrakeSoundVolume)
};

}  // namespace QOR::ZEPHON
