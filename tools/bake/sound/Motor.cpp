#include "tools/bake/sound/Motor.h"

#include <stdexcept>

namespace Bake::Synth {
namespace {

constexpr int Rate = 22050;
constexpr float LoopSeconds = 1.25f;
constexpr float StartSeconds = 1.6f;
constexpr float CatchSeconds = 0.55f;

/// How the engine is being run at one instant.
struct Running {
    double cyclesPerFrame = 0;  ///< A cycle is two turns of the crank.
    float load = 0;             ///< 0 on the overrun to 1 at full throttle.
    float starter = 0;          ///< Level of the starter motor.
};

double CyclesPerFrame(float rpm) {
    return rpm / 120.0 / Rate;
}

/// Makes the motor's samples one by one. Its chance repeats after `cycles` cycles and `frames` frames.
class Exhaust {
public:
    Exhaust(const Motor& motor, std::size_t cycles, std::size_t frames)
        : m_motor(motor), m_pulses(cycles * motor.cylinders.size()), m_noise(frames),
          // There and back, at the speed of sound in hot gas.
          m_pipe(static_cast<std::size_t>(2 * motor.pipe / 500 * Rate) + 1) {
        Engine::RandomSource chance(static_cast<std::uint32_t>(motor.rpm) + static_cast<std::uint32_t>(frames));
        for (std::size_t i = 0; i < m_pulses.size(); ++i) {
            const float strength = motor.cylinders[i % motor.cylinders.size()];
            m_pulses[i].strength = strength * (1 + motor.rough * Signed(chance));
            m_pulses[i].delay =
                std::clamp(motor.uneven * 2 * (1 - strength) + 0.15f * motor.rough * chance.Value(), 0.f, 0.9f);
        }
        std::ranges::generate(m_noise, [&] { return Signed(chance); });
        for (const float frequency : motor.formants)
            m_formants.emplace_back(frequency, 2.5f, Rate);
    }

    float Next(const Running& running) {
        m_cycle += running.cyclesPerFrame;
        const float noise = m_noise[m_frame % m_noise.size()];
        const float pressure = Pressure(std::lerp(0.2f, 0.09f, running.load));
        const float rush = m_rush(noise).band * pressure * m_motor.rasp * std::lerp(0.5f, 1.4f, running.load);
        const float gas = Pipe(m_offset(pressure).high + rush);

        float sound = 0.5f * gas;
        for (Filter& formant : m_formants)
            sound += formant(gas).band;
        // The bias makes the saturation lopsided, which adds the even overtones.
        sound = std::tanh(sound * m_motor.drive * std::lerp(0.5f, 1.f, running.load) + 0.2f) - std::tanh(0.2f);
        m_tone.Tune(m_motor.tone * std::lerp(0.35f, 1.f, running.load), Flat, Rate);
        sound = m_tone(sound).low;

        sound += m_motor.clatter * 0.9f * m_knock(noise * std::pow(Pressure(0.05f), 2.f)).band;
        sound += m_motor.whine * 0.1f * running.load * (Order(46) + 0.4f * Order(92));
        sound += running.starter * (0.16f * Order(260) + 0.08f * Order(520) + 0.1f * m_gears(noise).band);
        ++m_frame;
        return m_rumble(sound).high;
    }

private:
    struct Pulse {
        float strength, delay;
    };

    /// A tone that sounds so many times in a cycle.
    float Order(int order) const { return std::sin(Tau * static_cast<float>(std::fmod(m_cycle * order, 1.0))); }

    /// Sum of the last pulses, each rising for `width` of the gap between two and then ebbing.
    float Pressure(float width) const {
        const double position = m_cycle * static_cast<double>(m_motor.cylinders.size());
        float pressure = 0;
        for (std::size_t back = 0; back < 3; ++back) {
            const std::size_t index = static_cast<std::size_t>(position) - back;
            const Pulse& pulse = m_pulses[index % m_pulses.size()];
            const float age = (static_cast<float>(position - static_cast<double>(index)) - pulse.delay) / width;
            if (age > 0)
                pressure += pulse.strength * age * std::exp(1 - age);
        }
        return pressure;
    }

    /// The open end sends part of each wave back, inverted and duller.
    float Pipe(float input) {
        float& oldest = m_pipe[m_frame % m_pipe.size()];
        m_reflection += 0.45f * (oldest - m_reflection);
        oldest = input - 0.5f * m_reflection;
        return oldest;
    }

    const Motor& m_motor;
    std::vector<Pulse> m_pulses;
    Samples m_noise, m_pipe;
    std::vector<Filter> m_formants;
    Filter m_offset{30, Flat, Rate}, m_rumble{35, Flat, Rate}, m_tone;
    Filter m_rush{1500, 0.5f, Rate}, m_knock{2600, 2, Rate}, m_gears{2200, 3, Rate};
    float m_reflection = 0;
    double m_cycle = 3;
    std::size_t m_frame = 0;
};

Recording Loop(const Motor& motor, float rpm, float load, float peak) {
    // Whole cycles in whole frames, so that the loop closes exactly.
    const double cycles = std::ceil(CyclesPerFrame(rpm) * Rate * LoopSeconds);
    const auto frames = static_cast<std::size_t>(cycles / CyclesPerFrame(rpm));
    const Running running{cycles / static_cast<double>(frames), load};

    Exhaust exhaust(motor, static_cast<std::size_t>(cycles), frames);
    Recording recording{Rate, {Samples(2 * frames)}};
    std::ranges::generate(recording.channels[0], [&] { return exhaust.Next(running); });
    KeepLast(recording, frames);
    Normalise(recording, peak);
    return recording;
}

Recording Start(const Motor& motor) {
    const auto frames = static_cast<std::size_t>(StartSeconds * Rate);
    Exhaust exhaust(motor, 64, frames);
    Recording recording{Rate, {Samples(frames)}};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const float time = static_cast<float>(frame) / Rate;
        const float since = std::max(0.f, time - CatchSeconds);
        const float caught = 1 - std::exp(-since / 0.04f);
        const float flare = since / 0.28f * std::exp(1 - since / 0.28f);
        // The starter labours against each compression.
        const float cranking = 260 * (1 - std::exp(-time / 0.06f)) * (1 + 0.22f * std::sin(Tau * 9 * time));
        const float rpm = std::lerp(cranking, motor.rpm * (0.28f + 0.5f * flare), caught);
        const float sample = exhaust.Next({CyclesPerFrame(rpm), flare, 1 - caught});
        recording.channels[0][frame] = sample * std::lerp(0.5f, 1.f, caught);
    }
    Fade(recording, 0.02f, StartSeconds - 1);
    Normalise(recording, -7);
    return recording;
}

}  // namespace

Recording Render(const Motor& motor, MotorClip clip) {
    if (motor.cylinders.empty() || motor.rpm < 200 || motor.pipe <= 0 || motor.tone <= 0)
        throw std::invalid_argument("a motor needs cylinders, a pipe, a tone and at least 200 rpm");
    switch (clip) {
    case MotorClip::on:
        return Loop(motor, motor.rpm, 1, -5);
    case MotorClip::off:
        return Loop(motor, motor.rpm, 0, -13);
    case MotorClip::idle:
        return Loop(motor, motor.rpm / 2, 0.35f, -11);
    case MotorClip::start:
        break;
    }
    return Start(motor);
}

}  // namespace Bake::Synth
