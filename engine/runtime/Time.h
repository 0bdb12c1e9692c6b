#pragma once

#include "engine/math/RandomSource.h"

#include <cstdint>
#include <string_view>

namespace Engine {

class Clock;

/// The running game's time, in seconds. Game time is real time multiplied by the time scale.
namespace Time {

inline constexpr float FixedDeltaTime = 0.02f;

/// The most real time that one frame turns into game time. After a longer frame the game slows down rather than
/// catching up with ever more fixed steps.
inline constexpr float MaxDeltaTime = 0.1f;

/// Game time since the last frame. During a fixed step, that step's length.
float DeltaTime();
/// Real time since the last frame.
float UnscaledDeltaTime();

/// Since the start of the game. During a fixed step, that step's time.
double GameTime();
/// Since the start of the game, as of the start of this frame.
double RealTime();

/// How far game time has come from the last fixed step towards the next, in 0..1.
float FixedStepFraction();
bool InFixedStep();
std::uint64_t FrameCount();

/// 0 pauses the game. A change takes effect with the next frame.
float TimeScale();
void SetTimeScale(float scale);

/// For the date, and for time on other threads.
Clock& GetClock();

}  // namespace Time

/// The running game's random numbers. Main thread only.
RandomSource& Random();
/// The running game's stream for one purpose (`Random("traffic")`): what draws from the shared stream does not move
/// it. Main thread only.
RandomSource& Random(std::string_view purpose);

}  // namespace Engine
