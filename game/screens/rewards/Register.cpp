/*
 * Hands the components and view configurations of the reward screens to the engine's type registry
 * in a single call. The classes travel as template arguments of Add, and the using directives let
 * names from the Windows and Widgets namespaces stand unqualified in those lists.
 */
#include "game/screens/rewards/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/screens/rewards/ChestPopups.h"
#include "game/screens/rewards/GachaManager.h"
#include "game/screens/rewards/MisteryBoxVisual.h"
#include "game/screens/rewards/P301_RewardsWindowViewController.h"
#include "game/screens/rewards/RewardsScreen.h"

namespace QOR::ZEPHON {

void RegisterRewardScreenClasses(Engine::TypeRegistry& types) {
    using namespace UI::Windows;
    using namespace UI::Widgets;
    types.Add<QORRenderToTexturePool, MisteryBoxVisual, MisteryBoxAnimationHandler, MisteryBoxAnimationEventHandler,
              QORParticleSystemUnscaledTime>();
    types.Add<P301_RewardsWindowViewConfiguration, P301_RewardsWindowViewController, P301_OpenBoxController,
              P301_OpenCardsController, P301_CardInfoController, RewardCardItem>();
    types.Add<P303_RewardsWindowViewConfiguration, P304_RewardsWindowViewConfiguration,
              P305_RewardsWindowViewConfiguration, P303_RewardsWindowViewController, P304_RewardsWindowViewController,
              P305_RewardsWindowViewController>();
    // RewardsScreen.cpp finds GachaManager, InventoryRewardManager and InventoryRewardItem with
    // GetComponent on objects instantiated from templates.
    types.Add<GachaManager, InventoryRewardItem, InventoryRewardManager, RewardQueueCounter,
              M300_RewardsWindowViewController, P300_RewardsWindowViewController>();
}

}  // namespace QOR::ZEPHON
