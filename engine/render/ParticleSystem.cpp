/*
 * Runs the life of particles: they are spawned, moved, aged, removed and handed to a draw list.
 * Start begins an emission and Wake enters the system in the stage's list of running systems;
 * AdvanceFrame then steps it until the emission has ended and no particle is left. Each step moves
 * and removes the old particles before RunEmission adds new ones, so a new one starts with age 0
 * and is first moved in the next step. Whether positions and velocities are in the world or
 * relative to the object depends on worldSpace, which Spawn, Move, WorldBounds and Place must all
 * treat alike.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/DrawList.h"
#include "engine/render/Stage.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"

namespace Engine {
namespace {

constexpr float EarthGravity = 9.81f;

/// Metres in one step beyond which the object was put somewhere else rather than moved, and leaves no trail.
constexpr float LongestTrail = 10.f;

float Factor(const Curve& curve, const Particle& particle) {
    return curve.Keys().empty() ? 1.f : curve.Evaluate(particle.age / particle.lifetime);
}

}  // namespace

template <class Action>
void ParticleSystem::WithChildren(Action action) {
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>())
        action(*system);
}

void ParticleSystem::Play() {
    WithChildren([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
    WithChildren([](ParticleSystem& system) { system.m_emissionRuns = false; });
}

void ParticleSystem::Clear() {
    WithChildren([](ParticleSystem& system) { system.m_particles.clear(); });
}

void ParticleSystem::Restart() {
    // Stopping comes first, because Start returns at once for a system that is awake and still
    // emitting.
    Stop();
    Clear();
    Play();
}

void ParticleSystem::Simulate(float seconds) {
    WithChildren([seconds](ParticleSystem& system) { system.Advance(seconds); });
}

void ParticleSystem::Emit(int count) {
    if (!IsActiveAndEnabled())
        return;
    // Particles added to an idle system would otherwise hang still, as nothing would advance them.
    Wake();
    while (count-- > 0 && Spawn()) {
    }
}

void ParticleSystem::HandleEnabled() {
    Renderer::HandleEnabled();
    // m_emissionRuns is already set here when Play was called while the system was switched off.
    if (playOnAwake || m_emissionRuns)
        Start();
}

void ParticleSystem::HandleDisabled() {
    Renderer::HandleDisabled();
    m_emissionRuns = false;
    m_particles.clear();
    // The flag tells whether the stage lists this system, so the list is searched only when there
    // is an entry to remove.
    if (std::exchange(m_awake, false))
        std::erase(Service<Stage>().runningParticles, this);
}

void ParticleSystem::Start() {
    if (m_emissionRuns && m_awake)
        return;
    m_emissionRuns = m_burstDue = true;
    m_loopTime = m_owed = 0.f;
    // Without this, the first step would count the way moved since the last emission as travelled.
    m_lastPosition = GetTransform().Position();
    // One that is played just before it is switched on starts when it is.
    if (IsActiveAndEnabled())
        Wake();
}

void ParticleSystem::Wake() {
    // The exchange keeps a system from being listed twice, which would advance it twice a frame.
    if (std::exchange(m_awake, true))
        return;
    m_random = RandomSource{Random().Bits()};
    Service<Stage>().runningParticles.push_back(this);
}

bool ParticleSystem::AdvanceFrame() {
    Advance(unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
    // The caller must take the system off the list when this is false: m_awake is cleared already,
    // and the next Wake adds it again.
    m_awake = IsPlaying();
    return m_awake;
}

void ParticleSystem::Advance(float seconds) {
    seconds *= simulationSpeed;
    if (seconds <= 0.f)
        return;
    for (Particle& particle : m_particles)
        Move(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_emissionRuns)
        RunEmission(seconds);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
    const Vec3 down = worldSpace ? -Axis::Up : GetTransform().InverseTransformDirection(-Axis::Up);
    // Dividing by the drag instead of subtracting it keeps a long step from reversing the motion:
    // a speed of 10 with a drag of 1 over 0.5 s becomes 10 / 1.5, about 6.7.
    particle.velocity = (particle.velocity + down * (gravity * EarthGravity * seconds)) / (1.f + drag * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
}

void ParticleSystem::RunEmission(float seconds) {
    const Vec3 position = GetTransform().Position();
    Vec3 travelled = position - std::exchange(m_lastPosition, position);
    if (glm::length(travelled) > LongestTrail)
        travelled = {};

    if (std::exchange(m_burstDue, false) && emitting)
        Emit(burst);
    // Fractions carry over between steps: at a rate of 10 and steps of 0.016 s, 0.16 is owed per
    // step, and the seventh reaches 1.12, spawns one and keeps 0.12. Without looping, the time
    // past the end of the duration does not count.
    if (emitting)
        m_owed += rate * (looping ? seconds : std::min(seconds, duration - m_loopTime)) +
                  rateOverDistance * glm::length(travelled);

    // Spread back along the way that the object came, or a fast car would leave its smoke in clumps.
    const int count = FloorToInt(m_owed);
    m_owed -= float(count);
    for (int i = 0; i < count; ++i) {
        Particle* particle = Spawn();
        if (!particle)
            break;
        // Of 4 particles the first is put back by 3/4 of the way and the last not at all. The
        // pointer is good only until the next Spawn, which may move the vector's storage.
        if (worldSpace)
            particle->position -= travelled * (float(count - 1 - i) / float(count));
    }

    m_loopTime += seconds;
    if (m_loopTime >= duration) {
        // What runs over goes into the next loop: 0.9 + 0.25 with a duration of 1 goes on from
        // 0.15. A duration of 0 is kept from fmod, which would give NaN.
        m_loopTime = duration > 0.f ? std::fmod(m_loopTime, duration) : 0.f;
        m_emissionRuns = m_burstDue = looping;
    }
}

std::pair<Vec3, Vec3> ParticleSystem::PickStartAndDirection() {
    if (shape == Shape::Sphere) {
        const Vec3 direction = m_random.OnUnitSphere();
        // The cube root spreads the starts evenly through the volume: half the radius holds an
        // eighth of it, and a value of 0.125 gives 0.5.
        return {direction * (radius * std::cbrt(m_random.Value())), direction};
    }
    const Vec2 inDisc = m_random.InsideUnitCircle();
    const Vec3 outwards{Normalized(inDisc), 0.f};
    if (shape == Shape::Circle)
        return {outwards * radius, outwards};

    // The place in the disc also sets the lean, so particles fan out from the middle: halfway to
    // the rim, a cone angle of 25 gives 12.5 degrees.
    const float lean = glm::length(inDisc) * coneAngle * DegToRad;
    const Vec3 direction = outwards * std::sin(lean) + Axis::Forward * std::cos(lean);
    if (shape == Shape::Cone)
        return {Vec3{inDisc * radius, 0.f}, direction};
    return {(Vec3{m_random.Value(), m_random.Value(), m_random.Value()} - 0.5f) * boxSize, direction};
}

Particle* ParticleSystem::Spawn() {
    if (ParticleCount() >= maxParticles || startLifetime <= 0.f)
        return nullptr;
    // Draws anew on each call, so speed, size and lifetime vary independently. With a variation of
    // 0.5, a value of 2 lands between 1 and 2.
    const auto varied = [this](float value) { return value * (1.f - Clamp01(variation) * m_random.Value()); };
    const auto [start, direction] = PickStartAndDirection();
    const Transform& transform = GetTransform();
    return &m_particles.emplace_back(Particle{
        .position = worldSpace ? transform.TransformPoint(start) : start,
        .velocity = (worldSpace ? transform.TransformDirection(direction) : direction) * varied(startSpeed),
        .startSize = varied(startSize),
        .startColor = startColor,
        .lifetime = varied(startLifetime),
        .rotation = spin != 0.f ? m_random.Range(0.f, 360.f) : 0.f,
        .spin = m_random.Range(-spin, spin),
        .axis = m_random.OnUnitSphere(),
    });
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.startSize * Factor(sizeOverLifetime, particle);
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : m_particles) {
        const float reach = SizeOf(particle) + glm::length(particle.velocity) * stretch;
        bounds.Encapsulate(Bounds::Around(particle.position, Vec3{2.f * std::abs(reach)}));
    }
    return worldSpace ? bounds : bounds.Transformed(GetTransform().LocalToWorld());
}

Mat4 ParticleSystem::Place(const Particle& particle, const DrawList& list) const {
    const Transform& transform = GetTransform();
    const Vec3 position = worldSpace ? particle.position : transform.TransformPoint(particle.position);
    Vec3 scale{SizeOf(particle) * (worldSpace ? 1.f : std::abs(transform.WorldScale().x))};

    float roll = particle.rotation;
    if (stretch > 0.f && !mesh) {
        const Vec3 velocity = worldSpace ? particle.velocity : transform.TransformDirection(particle.velocity);
        // The inverse of the view's rotation brings the velocity into the camera's axes, where x
        // and y lie on the screen. Flight straight at the camera therefore lengthens nothing.
        const Vec2 onScreen{glm::conjugate(list.view.rotation) * velocity};
        roll = std::atan2(onScreen.y, onScreen.x) * RadToDeg;
        scale.x += glm::length(onScreen) * stretch;
    }
    const Quat rotation = mesh ? AngleAxis(roll, particle.axis) : list.view.rotation * AngleAxis(roll, Axis::Forward);
    Mat4 matrix = glm::scale(glm::mat4_cast(rotation), scale);
    matrix[3] = {position, 1.f};
    return matrix;
}

void ParticleSystem::Collect(DrawList& list, float distance) {
    if (list.isForShadow)
        return;
    Mesh* shown = mesh ? mesh.get() : Service<Stage>().quad.get();
    for (const Particle& particle : m_particles) {
        Color color = particle.startColor * tint * Lerp(Colors::White, endTint, particle.age / particle.lifetime);
        color.a *= Factor(alphaOverLifetime, particle);
        if (color.a > 0.f && SizeOf(particle) > 0.f)
            list.Add({shown, nullptr, material.get()}, Place(particle, list), color, distance);
    }
}

}  // namespace Engine
