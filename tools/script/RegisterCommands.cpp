/*
 * Registers the topics on a player in a fixed order, which State keeps for observers: rewards
 * measure distances from an earlier `car` entry.
 */
#include "tools/script/RegisterCommands.h"

namespace Script {

void RegisterCommands(Player& player) {
    AddBasicCommands(player);
    AddPictureCommands(player);
    AddTouchCommands(player);
    AddWindowCommands(player);
    AddUserCommands(player);
    AddGameCommands(player);
    AddRewardCommands(player);
    AddChallengeCommands(player);
    AddAnalyticsCommands(player);
    AddDriveCommands(player);
    AddResourceCommands(player);
}

}  // namespace Script
