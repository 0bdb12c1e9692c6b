/*
 * Answers for time and random numbers out of the current `Runtime`, keeping no state of its own.
 * During a fixed step, `DeltaTime` and `GameTime` switch to the step's values, so the same game
 * code works in both places.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Runtime.h"

namespace Engine {
namespace {

Runtime::Timing& Now() {
    return Runtime::Current().GetTiming();
}
double LastFixedStep() {
    return static_cast<double>(Now().fixedSteps) * Time::FixedDeltaTime;
}

}  // namespace

float Time::DeltaTime() {
    return InFixedStep() ? FixedDeltaTime : Now().delta;
}
float Time::UnscaledDeltaTime() {
    return Now().unscaledDelta;
}
double Time::GameTime() {
    return InFixedStep() ? LastFixedStep() : Now().game;
}
double Time::RealTime() {
    return Now().real;
}
float Time::FixedStepFraction() {
    // With 5 steps done, the last one is at 0.1 s; game time 0.11 s then gives 0.5.
    return Clamp01(static_cast<float>(Now().game - LastFixedStep()) / FixedDeltaTime);
}
bool Time::InFixedStep() {
    return Now().inFixedStep;
}
std::uint64_t Time::FrameCount() {
    return Now().frames;
}
float Time::TimeScale() {
    return Now().scale;
}

void Time::SetTimeScale(float scale) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!(scale >= 0.f && scale <= 100.f))
        throw std::out_of_range("the time scale must be in 0..100");
    Now().scale = scale;
}

Clock& Time::GetClock() {
    return *Runtime::Current().GetClock();
}

RandomSource& Random() {
    return Runtime::Current().GetRandom();
}

RandomSource& Random(std::string_view purpose) {
    return Runtime::Current().GetRandom(purpose);
}

}  // namespace Engine
