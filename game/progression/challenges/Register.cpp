/*
 * Adds the challenge classes to the type registry in three groups: the addon's config and saved
 * data with the category asset, then the time-tier and checkpoint definitions with their rewards
 * and screens, then the scene components.
 */
#include "game/progression/challenges/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"
#include "game/progression/challenges/ZEPHON_TimeTiersChallenge.h"

namespace QOR::ZEPHON {

void RegisterChallengeClasses(Engine::TypeRegistry& types) {
    using namespace RozuVeviviv;
    // ChallengeReward and ChallengeHelper have pure virtual methods and are left out; classes
    // derived from them are listed instead.
    types.Add<ChallengesBackendAddonConfig, ChallengesBackendAddonData, ChallengesBackendAddonProxy,
              ChallengesAddonUserData, ChallengeData, TimeBasedChallengeData, ChallengeType>();
    using namespace Gameplay::Challenges;
    types.Add<ZEPHON_TimeTiersChallengeData, ZEPHON_CheckpointChallengeData, ZEPHON_CheckpointChallenge,
              ZEPHON_TimeTiersChallengeReward, ZEPHON_CurrencyChallengeRewardItem, ZEPHON_ChallengeType,
              ZEPHON_CheckpointChallengeUIData>();
    types.Add<ZEPHON_CheckpointChallengeHelper, ZEPHON_ChallengeCheckpointObject, ZEPHON_ChallengeGoalObject,
              ParticlesFX>();
}

}  // namespace QOR::ZEPHON
