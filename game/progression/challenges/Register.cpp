#include "game/progression/challenges/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"

namespace QOR::ZEPHON {

void RegisterChallengeClasses(Engine::TypeRegistry& types) {
    using namespace RozuVeviviv;
    types.Add<ChallengesBackendAddonConfig, ChallengesBackendAddonData, ChallengesBackendAddonProxy,
              ChallengesAddonUserData, ChallengeData, TimeBasedChallengeData, ChallengeType>();
}

}  // namespace QOR::ZEPHON
