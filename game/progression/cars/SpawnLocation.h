#pragma once

#include "core/scenes/WaitForNextLevel.h"
#include "engine/content/Asset.h"
#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "game/progression/GameEnums.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace QOR::ZEPHON {

/// A place where a drive can begin: its zone, its pictures and its texts.
struct SpawnLocation {
    ZoneType ZoneId = ZoneType::INVALID;
    std::shared_ptr<Engine::Sprite> LocationSprite;
    std::shared_ptr<Engine::Sprite> IconSprite;
    std::shared_ptr<Engine::Sprite> MapSprite;
    std::shared_ptr<Engine::Sprite> LogoSprite;
    Engine::Color LogoBackgroundColor;
    std::string LocationTranslationID;
    std::string LocationDescriptionTranslationID;

    /// The translated name; the key itself without an interface to translate it.
    std::string LocationName() const;

    ENGINE_RECORD(SpawnLocation, ZoneId, LocationSprite, IconSprite, MapSprite, LogoSprite, LogoBackgroundColor,
                  LocationTranslationID, LocationDescriptionTranslationID)
};

class AvailableSpawnLocations : public Engine::Asset {
public:
    std::vector<SpawnLocation> Locations;

    ENGINE_CLASS(AvailableSpawnLocations, Engine::Asset, Locations)
};

/// Marks a place in the world as a spawn location, with the loader that brings the player there.
class SpawnLocationBehaviour : public Engine::Component {
public:
    SpawnLocation Location;
    Engine::Ref<RozuVeviviv::WaitForNextLevel> LevelLoader;

    ENGINE_CLASS(SpawnLocationBehaviour, Engine::Component, Location, LevelLoader)
};

}  // namespace QOR::ZEPHON
