/*
 * Turns driving figures into the volume, pitch and clip of one car's audio sources. Each Reproduce
 * method asks CanSound first, so a muted manager or an unset source makes the call do nothing.
 * Clips start through Sound, while brake, horn and skid die away a step at a time through Fade, so
 * the caller has to go on calling for them to fall silent.
 */
#include "game/driving/traffic/TrafficCarAudioManager.h"

#include "engine/physics/Collision.h"
#include "engine/runtime/Time.h"

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

// Restarts only when the clip changes or the source has stopped, so a motor loop asked for on
// every frame plays on unbroken.
void Sound(AudioSource& source, const TrafficCarAudioManager::Clip& clip, bool loop) {
    source.loop = loop;
    if (std::exchange(source.clip, clip) != clip || !source.IsPlaying())
        source.Play();
}

// The step is per call, not per second: a brake at 0.5 that loses 0.1 is silent after about five
// calls.
void Fade(AudioSource& source, float by) {
    source.volume = std::max(0.f, source.volume - by);
}

}  // namespace

void TrafficCarAudioManager::ReproduceMotorSound(float engineOutput) {
    if (!CanSound(motorSource))
        return;
    motorSource->pitch = Lerp(MinMotorPitch, MaxMotorPitch, engineOutput);
    motorSource->volume = Lerp(MinMotorVolume, MaxMotorVolume, engineOutput);
    // The test is strict, so an output equal to the threshold still idles. With the default
    // limits, 0.5 gives pitch 1.05 and volume 0.35.
    Sound(*motorSource, engineOutput > idleThreshold ? acceleratingClip : idleClip, true);
}

void TrafficCarAudioManager::ReproduceBrakeSound(float brakeInput, float speed) {
    if (!CanSound(brakeSource))
        return;
    if (brakeInput <= brakeThreshold || speed <= minimumSpeedForBrakeSound)
        return Fade(*brakeSource, 0.1f);
    brakeSource->volume = Lerp(MinBrakeVolume, MaxBrakeVolume, brakeInput);
    Sound(*brakeSource, brakeClip, false);
}

void TrafficCarAudioManager::ReproduceHornSound(bool active) {
    if (!CanSound(hornSource))
        return;
    if (!active)
        return Fade(*hornSource, hornVolumeAtenuation);
    // A horn that is sounding is not restarted. Otherwise each call has an even chance, which
    // varies the moment at which it starts.
    if (hornSource->IsPlaying() || !Random().Chance(0.5f))
        return;
    hornSource->volume = hornVolume;
    hornSource->pitch = hornPitch;
    Sound(*hornSource, hornClip, false);
}

void TrafficCarAudioManager::ReproduceCollisionSound(float magnitude) {
    if (!CanSound(collisionSource) || collisionClips.empty() || magnitude <= minCollisionMagnitude ||
        collisionSource->IsPlaying())
        return;
    // With the defaults, a magnitude of 12.5 is half of 25 and gives volume 0.6. Hits during an
    // earlier crash sound were dropped above.
    collisionSource->volume = Lerp(minCollisionVolume, maxCollisionVolume, magnitude / maxCollisionMagnitude);
    Sound(*collisionSource, Random().Pick(collisionClips), false);
}

void TrafficCarAudioManager::ReproduceWheelSkidSound(float slip) {
    if (!CanSound(wheelSource))
        return;
    if (std::abs(slip) <= minSlip) {
        Fade(*wheelSource, skidVolumeAttenuation);
        // Fade stops at exactly zero, so the equality holds. Ending the loop lets the clip run
        // out, and the next skid sets it looping again.
        if (wheelSource->volume == 0.f)
            wheelSource->loop = false;
        return;
    }
    // With the defaults, a slip of 2.5 or -2.5 gives strength 0.5, hence volume 0.5 and pitch 1.1.
    const float strength = InverseLerp(minSlip, maxSlip, std::abs(slip));
    wheelSource->volume = maxSkidVolume * strength;
    wheelSource->pitch = Lerp(minSkidPitch, maxSkidPitch, strength);
    Sound(*wheelSource, skidClip, true);
}

void TrafficCarAudioManager::MuteAll(bool mute) {
    muted = mute;
    // Unmuting starts nothing by itself: the next Reproduce call finds its source stopped and
    // plays it.
    if (!mute) {
        if (hornSource)
            hornSource->volume = 1.f;
        return;
    }
    // Stopped as well as silent, so that distant cars take up no voices.
    for (const Source& source : {motorSource, brakeSource, hornSource, collisionSource, wheelSource}) {
        if (source) {
            source->volume = 0.f;
            source->Stop();
        }
    }
}

void TrafficCarCollisionDetection::HandleCollisionEnter(const Collision& collision) {
    if (audioManager)
        audioManager->ReproduceCollisionSound(glm::length(collision.relativeVelocity));
}

}  // namespace QOR::ZEPHON
