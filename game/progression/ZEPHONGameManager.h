#pragma once

#include "core/app/GameApp.h"

namespace QOR::ZEPHON {

/// The root of the game's logic.
class ZEPHONGameManager : public RozuVeviviv::GameManager {
public:
    void Initialize(RozuVeviviv::GameApp& theApp) override {}
    void Terminate(RozuVeviviv::GameApp& theApp) override {}
};

}  // namespace QOR::ZEPHON
