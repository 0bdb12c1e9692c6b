/*
 * Connects the login proxy to the configurations of the registered login add-ons, where their
 * events are raised.
 */
#include "core/addons/LoginAddon.h"

namespace RozuVeviviv {

void LoginAddonProxy::StartImpl() {
    for (const auto& entry : GameApp::Instance()->GetAddons<ILoginAddon>())
        if (const auto addon = entry.As<LoginAddon>())
            RelayAll<LoginEvents>(addon->GetAddonConfig<LoginAddonConfig>(), *this);
}

}  // namespace RozuVeviviv
