#pragma once

#include "core/app/GameApp.h"

namespace QOR::ZEPHON {

/// The root of the game's logic: it begins the game once the balance data is there.
class ZEPHONGameManager : public RozuVeviviv::GameManager {
public:
    void Initialize(RozuVeviviv::GameApp& theApp) override;
    void Terminate(RozuVeviviv::GameApp& theApp) override;

private:
    void OnTweaksLoadedEventHandler();
};

}  // namespace QOR::ZEPHON
