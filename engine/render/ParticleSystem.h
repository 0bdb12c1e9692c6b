#pragma once

#include "engine/math/Curve.h"
#include "engine/math/RandomSource.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct Particle {
    Vec3 position;  ///< In the world, or relative to the system when that is not `worldSpace`.
    Vec3 velocity;
    float startSize = 1.f;
    Color startColor;
    float age = 0.f;       ///< Seconds.
    float lifetime = 1.f;  ///< Seconds.
    float rotation = 0.f;  ///< Degrees.
    float spin = 0.f;      ///< Degrees per second.
    Vec3 axis;             ///< What a mesh particle turns about.
};

/// Throws out particles and draws them: as quads that face the camera, or as copies of a mesh. A system that is idle
/// costs nothing per frame. Playing, stopping, clearing and simulating also reach the systems on the objects below.
class ParticleSystem : public Renderer {
public:
    /// Where particles start and which way they fly.
    enum class Shape {
        Cone,    ///< From a disc of `radius`, within `coneAngle` of the z axis.
        Sphere,  ///< From within `radius`, outwards.
        Circle,  ///< From a ring of `radius` in x and y, outwards.
        Box,     ///< From within `boxSize`, within `coneAngle` of the z axis.
    };

    bool playOnAwake = true;  ///< Plays whenever it is switched on.
    bool looping = true;
    float duration = 1.f;  ///< Seconds for which it emits, or of one loop.
    float simulationSpeed = 1.f;
    bool unscaledTime = false;
    bool worldSpace = true;  ///< Otherwise the particles move with the object.
    int maxParticles = 100;

    bool emitting = true;          ///< Switches the three below without stopping the system.
    float rate = 10.f;             ///< Particles per second.
    float rateOverDistance = 0.f;  ///< Particles per metre that the object moves.
    int burst = 0;                 ///< Particles at the start of each loop.

    Shape shape = Shape::Cone;
    float radius = 0.f;
    float coneAngle = 25.f;
    Vec3 boxSize{1.f};

    float startLifetime = 1.f;
    float startSpeed = 1.f;
    float startSize = 1.f;
    float variation = 0.f;  ///< Each of the three above is made smaller at random by up to this share.
    Color startColor;
    float spin = 0.f;  ///< The most degrees per second, either way. With any, particles also start turned at random.

    float gravity = 0.f;     ///< As a share of the earth's.
    float drag = 0.f;        ///< The rate at which speed is lost, per second.
    Curve sizeOverLifetime;  ///< Factors over 0..1; without keys, 1.
    Curve alphaOverLifetime;
    Color endTint;  ///< What the colour is multiplied by at the end of a life.

    std::shared_ptr<Mesh> mesh;
    float stretch = 0.f;  ///< Seconds of its own flight by which a quad is lengthened: sparks.

    /// Starts from the beginning unless it is emitting already. Particles that are alive stay.
    void Play();
    /// Ends the emission. Particles that are alive live on.
    void Stop();
    void Clear();
    void Restart();
    /// Advances by that much time now, whatever the time scale.
    void Simulate(float seconds);
    /// Adds particles to this system alone, playing or not.
    void Emit(int count);

    /// Until the emission has ended and the last particle with it.
    bool IsPlaying() const { return m_emissionRuns || !m_particles.empty(); }

    /// The live particles, from the oldest, to read or change. Valid until the system next advances.
    std::span<Particle> Particles() { return m_particles; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    Bounds WorldBounds() const override;
    void Collect(DrawList& list, float distance) override;

    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(ParticleSystem, Renderer, playOnAwake, looping, duration, simulationSpeed, unscaledTime, worldSpace,
                 maxParticles, emitting, rate, rateOverDistance, burst, shape, radius, coneAngle, boxSize,
                 startLifetime, startSpeed, startSize, variation, startColor, spin, gravity, drag, sizeOverLifetime,
                 alphaOverLifetime, endTint, mesh, stretch, Play, Stop, Clear, Restart)

private:
    friend class Stage;

    template <class Action>
    void WithChildren(Action action);
    void Start();
    void Wake();
    /// False once there is nothing more to do.
    bool AdvanceFrame();
    void Advance(float seconds);
    void Move(Particle& particle, float seconds) const;
    void RunEmission(float seconds);
    Particle* Spawn();
    std::pair<Vec3, Vec3> PickStartAndDirection();
    float SizeOf(const Particle& particle) const;
    Mat4 Place(const Particle& particle, const DrawList& list) const;

    std::vector<Particle> m_particles;
    RandomSource m_random;
    bool m_awake = false;  ///< In the stage's list of running systems.
    bool m_emissionRuns = false;
    bool m_burstDue = false;
    float m_loopTime = 0.f;
    float m_owed = 0.f;  ///< The fraction of a particle left over from the last step.
    Vec3 m_lastPosition;
};

}  // namespace Engine
