/*
 * Lets a script drive the game's challenges and see how they stand. One command loads, starts,
 * claims or leaves a challenge and throws a Failure if it finds no manager or challenge to work
 * on, while an observer copies the challenge in progress into the state for later checks. Both
 * look up the manager afresh on each use, since a script may run before a game has begun.
 */
#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"
#include "game/progression/rewards/RewardUnlocker.h"

#include <nlohmann/json.hpp>

namespace Script {
namespace {

using Json = nlohmann::json;
using namespace QOR::ZEPHON::Gameplay::Challenges;

// The reference is good only while the game keeps this manager, so use it at once and don't store
// it.
RozuVeviviv::ChallengesManager& Manager() {
    const auto manager = RozuVeviviv::CurrentChallengesManager();
    if (!manager)
        throw Failure("no game has begun, so there are no challenges");
    return *manager;
}

// Shares ownership, so that the challenge lives through a call that takes it out of
// InProgressChallenge.
std::shared_ptr<RozuVeviviv::Challenge> Running() {
    auto challenge = Manager().InProgressChallenge;
    if (!challenge)
        throw Failure("no challenge is in progress");
    return challenge;
}

// Having no manager or no challenge is an ordinary state here and reads as null, where the
// commands would fail.
void ObserveChallenge(Json& state) {
    const auto manager = RozuVeviviv::CurrentChallengesManager();
    const auto challenge = manager ? manager->InProgressChallenge : nullptr;
    if (!challenge) {
        state["challenge"] = nullptr;
        return;
    }
    Json observed{{"id", challenge->ChallengeID}};
    // Fields appear just for the kinds of challenge that have them, so `expect` on
    // `/challenge/clock` finds null for an untimed one.
    if (const auto* timed = dynamic_cast<RozuVeviviv::TimeBasedChallenge*>(challenge.get())) {
        observed["clock"] = timed->ClockTime();
        observed["running"] = timed->IsClockActive();
    }
    if (auto* tiers = dynamic_cast<ZEPHON_TimeTiersChallenge*>(challenge.get())) {
        if (const auto data = tiers->ZEPHONTimeTiersChallengeData()) {
            observed["best"] = data->BestTime;
            Json claimed = Json::array();
            // Lists the claimed tiers alone: with tier 1 true and tier 2 false, the result is [1].
            for (const auto& [tier, isClaimed] : data->ClaimedRewards)
                if (isClaimed)
                    claimed.push_back(tier);
            observed["claimed"] = claimed;
        }
    }
    if (const auto helper = challenge->ChallengeHelper.As<ZEPHON_CheckpointChallengeHelper>()) {
        observed["checkpoint"] = helper->ActualCheckpoint;
        observed["target"] = {helper->TargetPosition().x, helper->TargetPosition().z};
    }
    state["challenge"] = observed;
}

}  // namespace

void AddChallengeCommands(Player& player) {
    player.AddObserver(ObserveChallenge);
    // `challenge load ID`, `challenge start`, `challenge claim` (the run's box, as the HUD pays it) and `challenge
    // exit`.
    player.AddCommand("challenge", [](Player& self, Arguments& arguments) {
        const std::string what = arguments.Word();
        if (what == "load") {
            const std::string id = arguments.Word();
            // Held in a local because `found` points into it.
            const auto challenges = Manager().Challenges();
            const auto found = std::ranges::find(challenges, id, &RozuVeviviv::Challenge::ChallengeID);
            if (found == challenges.end() || !Manager().LoadChallenge(*found))
                throw Failure("the challenge " + id + " cannot be loaded");
        } else if (what == "start") {
            Running()->StartChallenge();
        } else if (what == "claim") {
            // The unlocker may be null, and a claim may be turned down; either one fails the
            // script.
            const auto unlocker = Running()->GiveReward();
            if (!unlocker || !unlocker->Claim())
                throw Failure("the run's reward cannot be claimed");
        } else if (what == "exit") {
            Manager().ExitActualChallenge();
        } else {
            throw Failure("a challenge can be loaded, started, claimed or left, not " + what);
        }
        // Lets the game run on briefly before the script's next line; a failure above skips this.
        self.Wait(0.1);
    });
}

}  // namespace Script
