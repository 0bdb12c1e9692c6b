/*
 * Keeps each audio source together with its clips and limits, and gives the collision component a
 * reference through which it reports hits. The limits are plain fields listed in ENGINE_CLASS, and
 * the Reproduce methods read them afresh at each call, so a changed value takes effect at the next
 * one.
 */
#pragma once

#include "engine/audio/AudioSource.h"

namespace QOR::ZEPHON {

/// The sounds of one traffic car. A sound whose source is not set is left out.
class TrafficCarAudioManager : public Engine::Component {
public:
    using Source = Engine::Ref<Engine::AudioSource>;
    using Clip = std::shared_ptr<Engine::AudioClip>;

    Source motorSource;
    Clip idleClip;
    Clip acceleratingClip;
    float MinMotorPitch = 0.8f;
    float MaxMotorPitch = 1.3f;
    float MinMotorVolume = 0.2f;
    float MaxMotorVolume = 0.5f;
    // Outputs above this play acceleratingClip, the rest idleClip.
    float idleThreshold = 0.1f;

    Source brakeSource;
    Clip brakeClip;
    float MinBrakeVolume = 0.1f;
    float MaxBrakeVolume = 0.5f;
    // Has to be exceeded together with minimumSpeedForBrakeSound; otherwise the brake fades.
    float brakeThreshold = 0.8f;
    float minimumSpeedForBrakeSound = 10.f;

    Source hornSource;
    Clip hornClip;
    float hornVolume = 0.4f;
    // Taken off at each inactive call: from 0.4, about forty calls to silence.
    float hornVolumeAtenuation = 0.01f;
    float hornPitch = 1.f;

    Source collisionSource;
    // One is drawn at random for each hit that sounds; an empty list keeps collisions silent.
    std::vector<Clip> collisionClips;
    float minCollisionMagnitude = 2.f;
    // The magnitude at which the volume reaches maxCollisionVolume.
    float maxCollisionMagnitude = 25.f;
    float minCollisionVolume = 0.2f;
    float maxCollisionVolume = 1.f;

    Source wheelSource;
    Clip skidClip;
    // Compared with the slip's absolute value; at or below it the skid fades.
    float minSlip = 1.f;
    float maxSlip = 4.f;
    float maxSkidVolume = 1.f;
    float minSkidPitch = 1.f;
    float maxSkidPitch = 1.2f;
    // Also per call: about a thousand calls from full volume.
    float skidVolumeAttenuation = 0.001f;

    bool muted = false;

    void ReproduceMotorSound(float engineOutput);
    void ReproduceBrakeSound(float brakeInput, float speed);
    void ReproduceHornSound(bool active);
    void ReproduceCollisionSound(float magnitude);
    void ReproduceWheelSkidSound(float slip);
    void MuteAll(bool mute);

    ENGINE_CLASS(TrafficCarAudioManager, Engine::Component, motorSource, idleClip, acceleratingClip, MinMotorPitch,
                 MaxMotorPitch, MinMotorVolume, MaxMotorVolume, idleThreshold, brakeSource, brakeClip, MinBrakeVolume,
                 MaxBrakeVolume, brakeThreshold, minimumSpeedForBrakeSound, hornSource, hornClip, hornVolume,
                 hornVolumeAtenuation, hornPitch, collisionSource, collisionClips, minCollisionMagnitude,
                 maxCollisionMagnitude, minCollisionVolume, maxCollisionVolume, wheelSource, skidClip, minSlip, maxSlip,
                 maxSkidVolume, minSkidPitch, maxSkidPitch, skidVolumeAttenuation, muted)

private:
    // The only null check that the Reproduce methods make on their source. MuteAll tests for
    // itself, since muted is already set when it stops them.
    bool CanSound(const Source& source) const { return !muted && source; }
};

/// Lets a traffic car's collisions be heard.
class TrafficCarCollisionDetection : public Engine::Component {
public:
    Engine::Ref<TrafficCarAudioManager> audioManager;

    void HandleCollisionEnter(const Engine::Collision& collision) override;

    ENGINE_CLASS(TrafficCarCollisionDetection, Engine::Component, audioManager)
};

}  // namespace QOR::ZEPHON
