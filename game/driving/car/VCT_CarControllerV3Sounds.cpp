/*
 * Sets up the car's looping and one-shot audio sources, then reshapes their volume and pitch from
 * the car's motion, pedals and boost. SoundsInitialize comes first, since the loops it prepares
 * start at zero volume and are heard only once the other methods raise them. Crashes and the
 * engine share m_crashDuck: PlayCrashSound raises it, Sounds lets it decay, and ApplyEngineSound
 * lowers the engine's loops by it. Sources are looked up by role through SourceOf, so a car
 * without an audio manager runs the same code.
 */
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_Settings.h"
#include "game/driving/car/VCT_WheelCollider.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

// Blends scaled by this assume one call per fixed step; called at another rate, they would settle
// faster or slower.
constexpr float Step = Time::FixedDeltaTime;

using Audio = QOR_CarAudioManager;

/// The source in one role; absent when the car has none, or no holder at all.
Audio::Source SourceOf(const VCT_CarControllerV3& car, Audio::Source Audio::* role) {
    return car.audioManager ? (*car.audioManager).*role : nullptr;
}

}  // namespace

void VCT_CarControllerV3::SoundsInitialize() {
    if (!audioManager)
        return;
    const VCT_Settings& settings = VCT_Settings::Instance();
    const Audio& audio = *audioManager;
    const auto silentLoop = [](float minDistance, float maxDistance, Audio::Clip clip, bool playNow = true) {
        return Audio::Setup{minDistance, maxDistance, 0.f, std::move(clip), true, playNow};
    };
    Audio::ConfigureAudioSource(audio.engineSoundOn, silentLoop(5.f, 50.f, engineClipOn));
    Audio::ConfigureAudioSource(audio.engineSoundOff, silentLoop(5.f, 25.f, engineClipOff));
    Audio::ConfigureAudioSource(audio.engineSoundIdle, silentLoop(5.f, 25.f, engineClipIdle));
    // Not started here, because PlayReversingSound switches it with the direction of travel.
    Audio::ConfigureAudioSource(audio.reversingSound, silentLoop(1.f, 10.f, settings.reversingClip, false));
    Audio::ConfigureAudioSource(audio.windSound, silentLoop(1.f, 10.f, settings.windClip));
    Audio::ConfigureAudioSource(audio.brakeSound, silentLoop(1.f, 10.f, settings.brakeClip));
    Audio::ConfigureAudioSource(audio.gearShiftingSound, {0.f, 0.5f, settings.maxGearShiftingSoundVolume});
    for (const Audio::Source& source : audio.crashSound)
        Audio::ConfigureAudioSource(source, {5.f, 20.f, settings.maxCrashSoundVolume});
    Audio::ConfigureAudioSource(audio.blowSound, {1.f, 10.f, 1.f});
    if (useNOS)
        Audio::ConfigureAudioSource(audio.NOSSound, {5.f, 10.f, 1.f, settings.NOSClip, true});
    if (useTurbo) {
        Audio::ConfigureAudioSource(audio.turboSound, silentLoop(0.1f, 0.5f, settings.turboClip));
        Audio::NewHighPassFilter(audio.turboSound, 10000.f, 10);
    }
}

void VCT_CarControllerV3::Sounds() {
    constexpr float duckSeconds = 0.6f;
    // A full duck of 1 is gone after 0.6 seconds, one of 0.5 after 0.3.
    m_crashDuck = std::max(0.f, m_crashDuck - Time::DeltaTime() / duckSeconds);
    const VCT_Settings& settings = VCT_Settings::Instance();
    if (const auto wind = SourceOf(*this, &Audio::windSound)) {
        wind->volume = Lerp(0.f, settings.maxWindSoundVolume, speed / 300.f);
        wind->pitch = Random().Range(0.97f, 1.f);
    }
    if (const auto brakes = SourceOf(*this, &Audio::brakeSound)) {
        const WheelCollider &left = *FrontLeftWheelCollider->wheelCollider,
                            &right = *FrontRightWheelCollider->wheelCollider;
        // Reaches 1 when both front wheels brake with brakeTorque; one wheel alone at that torque
        // gives 0.5.
        const float effort = InverseLerp(0.f, 2.f * brakeTorque, left.brakeTorque + right.brakeTorque);
        // Below 50 rpm the noise fades with the wheel, so a car held still on its brakes is
        // silent.
        brakes->volume = settings.maxBrakeSoundVolume * effort * Clamp01(left.Rpm() / 50.f);
    }
}

void VCT_CarControllerV3::ApplyEngineSound() {
    const float revs = engineRPM / maxEngineRPM;
    // With the engine off, the loops keep their last volume and only their pitch glides down to
    // zero.
    const float pitch = engineRunning ? Lerp(minEngineSoundPitch, maxEngineSoundPitch, revs) : 0.f;
    const auto voice = [&](Audio::Source Audio::* role, float volume) {
        const auto source = SourceOf(*this, role);
        if (!source)
            return;
        source->pitch = Lerp(source->pitch, pitch, Step * 50.f);
        if (engineRunning) {
            source->volume = volume * (1.f - EngineDuck * m_crashDuck);
            Audio::SetPlaying(*source, true);
        }
    };
    const float onThrottle = Clamp(_gasInput(), minEngineSoundVolume, maxEngineSoundVolume);
    voice(&Audio::engineSoundOn, onThrottle);
    // Falls twice as fast as the throttle rises: with bounds of 0 and 1, a gas input of 0.25 gives
    // 0.25 on and 0.5 off, and from half throttle this voice stays at its minimum.
    voice(&Audio::engineSoundOff, Clamp(1.f - _gasInput() - onThrottle, minEngineSoundVolume, maxEngineSoundVolume));
    // Silent once the revs reach half of maxEngineRPM; at a quarter it has half its volume.
    voice(&Audio::engineSoundIdle, Lerp(maxEngineSoundVolume, 0.f, 2.f * revs));
}

void VCT_CarControllerV3::PlayEngineStartSound() {
    Audio::ConfigureAudioSource(SourceOf(*this, &Audio::engineStartSound),
                                {5.f, 10.f, 1.f, engineStartClip, false, true});
}

void VCT_CarControllerV3::PlayGearShiftSound() {
    Audio::PlayRandomClip(SourceOf(*this, &Audio::gearShiftingSound), VCT_Settings::Instance().gearShiftingClips);
}

void VCT_CarControllerV3::PlayReversingSound() {
    if (const auto whine = SourceOf(*this, &Audio::reversingSound)) {
        // Backing up at 30 km/h gives 0.5 for both volume and pitch.
        whine->volume = whine->pitch = direction == -1 ? Clamp01(speed / 60.f) : 0.f;
        Audio::SetPlaying(*whine, direction == -1);
    }
}

void VCT_CarControllerV3::PlayTurboSound() {
    const auto whistle = SourceOf(*this, &Audio::turboSound), valve = SourceOf(*this, &Audio::blowSound);
    if (!whistle)
        return;
    // The volume trails the pressure, so it is ahead of it only just after the throttle has shut.
    if (turboBoost >= 25.f && turboBoost < whistle->volume * 30.f && valve && !valve->IsPlaying())
        Audio::PlayRandomClip(valve, VCT_Settings::Instance().blowoutClip);
    // Must follow the blow-off test, which compares against the previous volume: after a steady
    // boost of 30 the volume is near 1, so a drop to 27 is below 30 and opens the valve.
    whistle->volume = Lerp(whistle->volume, turboBoost / 30.f, Step * 5.f);
    // Lifting the old pitch to at least 2 before blending keeps low boost from dragging it down
    // step after step.
    whistle->pitch = Lerp(Clamp(whistle->pitch, 2.f, 3.f), 2.f * turboBoost / 30.f, Step * 5.f);
}

void VCT_CarControllerV3::PlayNitrousSound(bool boosting) {
    const auto roar = SourceOf(*this, &Audio::NOSSound);
    if (!roar)
        return;
    // Tested before the roar is switched off, so the release is heard once, as boosting ends.
    if (!boosting && roar->IsPlaying())
        Audio::PlayRandomClip(SourceOf(*this, &Audio::blowSound), VCT_Settings::Instance().blowoutClip);
    Audio::SetPlaying(*roar, boosting);
}

// A hard crash is loud and low, and the engine ducks under it for a moment; a touch is a quiet knock.
void VCT_CarControllerV3::PlayCrashSound(float violence) {
    // Taking the larger value keeps a light knock from cutting short the duck of a harder crash.
    m_crashDuck = std::max(m_crashDuck, violence);
    if (!audioManager)
        return;
    const auto& sources = audioManager->crashSound;
    // When every source is busy the new crash goes unheard rather than cutting off one still
    // sounding.
    const auto idle = std::ranges::find_if(sources, [](const auto& source) { return source && !source->IsPlaying(); });
    if (idle == sources.end())
        return;
    (*idle)->volume = VCT_Settings::Instance().maxCrashSoundVolume * Lerp(0.3f, 1.f, violence);
    (*idle)->pitch = Lerp(1.15f, 0.9f, violence);
    Audio::PlayRandomClip(*idle, VCT_Settings::Instance().crashClips);
}

}  // namespace QOR::ZEPHON
