/*
 * Checks that several services of one type can be provided in one run, with the latest being the
 * one found. When the run ends they are destroyed latest first. Each Sound looks itself up in its
 * destructor, so the recorded lines show what a lookup gives at that moment.
 */
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Testing {
namespace {

using namespace Engine;

/// Notes, as it ends, which of its kind the game finds then.
struct Sound {
    explicit Sound(std::string name, std::vector<std::string>& ends) : name(std::move(name)), ends(ends) {}
    ~Sound() {
        // A service is already out of reach when its destructor runs, so this finds the one
        // provided before it, or none.
        const Sound* found = FindService<Sound>();
        ends.push_back(name + " ends, finding " + (found ? found->name : "none"));
    }

    std::string name;
    std::vector<std::string>& ends;
};

struct Music {};

TEST(Service, TheLatestIsFoundAndAnEarlierOneComesBackWhileItEnds) {
    // Declared outside the run's block because the sounds write to it while the run is ending.
    std::vector<std::string> ends;
    {
        Runtime runtime{Clock::Virtual(), 1};
        EXPECT_EQ(FindService<Sound>(), nullptr);
        Provide<Sound>(std::make_shared<Sound>("device", ends));
        Service<Music>();
        Provide<Sound>(std::make_shared<Sound>("silent", ends));
        EXPECT_EQ(Service<Sound>().name, "silent");
        // Service made the Music on first use; FindService only looks, and must return that same
        // object.
        EXPECT_EQ(&Service<Music>(), FindService<Music>());
    }
    EXPECT_EQ(ends, (std::vector<std::string>{"silent ends, finding device", "device ends, finding none"}));
    EXPECT_EQ(FindService<Sound>(), nullptr);
}

}  // namespace
}  // namespace Testing
