#pragma once

/// The lines that a script can hold and what its state shows, by topic. docs/scripts.md lists them.
namespace Script {

class Player;

void RegisterCommands(Player& player);

void AddBasicCommands(Player& player);
void AddTouchCommands(Player& player);
void AddPictureCommands(Player& player);
void AddWindowCommands(Player& player);
void AddUserCommands(Player& player);
void AddGameCommands(Player& player);
void AddRewardCommands(Player& player);
void AddChallengeCommands(Player& player);
void AddAnalyticsCommands(Player& player);
void AddDriveCommands(Player& player);
void AddResourceCommands(Player& player);

}  // namespace Script
