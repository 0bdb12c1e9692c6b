/*
 * Checks how random draws depend on the run's seed and on the name of a stream. FirstDraws starts
 * a fresh run for each sample, so the samples compare runs that share nothing but their inputs.
 * The last part stays in one run, to check that a named stream continues from call to call.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::uint64_t> Draws(Engine::RandomSource& stream, int count = 4) {
    std::vector<std::uint64_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(stream.Bits());
    return draws;
}

/// The first draws of a purpose's stream in a run on that seed, after `sharedDraws` draws from the shared stream.
std::vector<std::uint64_t> FirstDraws(std::uint64_t seed, std::string_view purpose, int sharedDraws) {
    // Engine::Random answers from the run that is alive, so this object must exist before the
    // draws and end with the function, to let the next sample start afresh.
    Engine::Runtime run{Engine::Clock::Virtual(), seed};
    Draws(Engine::Random(), sharedDraws);
    return Draws(Engine::Random(purpose));
}

}  // namespace

TEST(RandomStreams, APurposeKeepsItsDrawsWhateverElseDrawsAndASeedRepeatsThem) {
    const auto traffic = FirstDraws(4, "traffic", 0);
    EXPECT_EQ(FirstDraws(4, "traffic", 37), traffic) << "an effect drawing from the shared stream moved the traffic";
    EXPECT_NE(FirstDraws(5, "traffic", 0), traffic);
    EXPECT_NE(FirstDraws(4, "traffiC", 0), traffic);
    EXPECT_NE(FirstDraws(4, "", 0), traffic);

    Engine::Runtime run{Engine::Clock::Virtual(), 4};
    Engine::RandomSource seeded{4};
    EXPECT_EQ(Draws(Engine::Random(), 4), Draws(seeded, 4)) << "the shared stream is the seed's as it always was";
    Engine::Random("traffic").Bits();
    // The call above took traffic[0], so the same name must now give the second draw and not start
    // again.
    EXPECT_EQ(Engine::Random("traffic").Bits(), traffic[1]) << "a stream is made once and goes on";
    EXPECT_NE(Draws(Engine::Random("rewards")), Draws(Engine::Random("traffic")));
}
