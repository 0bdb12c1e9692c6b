#pragma once

/// How the analytics base reaches the game's balance data and reward spawner. Each add-on answers for itself when it
/// is made, so a game without one of them never answers for it.
namespace QOR::ZEPHON {

void AnswerTweaksLookup();
void AnswerRewardSpawnerLookup();

}  // namespace QOR::ZEPHON
