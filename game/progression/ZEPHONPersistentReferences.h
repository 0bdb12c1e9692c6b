#pragma once

#include "core/util/Singleton.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"

namespace QOR::ZEPHON {

/// The catalogues, for code that has no scene reference to them. It lives on the application's object.
class ZEPHONPersistentReferences : public RozuVeviviv::PersistentSingleton<ZEPHONPersistentReferences> {
public:
    std::shared_ptr<AvailableCars> carStuff;
    std::shared_ptr<AvailableCarColors> colorStuff;

    ENGINE_CLASS(ZEPHONPersistentReferences, Engine::Component, carStuff, colorStuff)
};

}  // namespace QOR::ZEPHON
