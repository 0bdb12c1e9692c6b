#pragma once

#include "engine/platform/Device.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Service.h"

namespace RozuVeviviv {

/// Opens a page in the system's browser. Wire a button to `OnClick`.
class OpenExternalURL : public Engine::Component {
public:
    std::string URL;

    void OnClick() { Engine::Service<Engine::Device>().OpenURL(URL); }

    ENGINE_CLASS(OpenExternalURL, Engine::Component, URL, OnClick)
};

}  // namespace RozuVeviviv
