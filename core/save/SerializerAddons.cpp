/*
 * Lets one add-on stand for two serializers, whose names come from its configuration and whose
 * override capas are looked up in the running app.
 */
#include "core/save/SerializerAddons.h"

#include "core/app/GameApp.h"

namespace RozuVeviviv {

const std::string& DualSerializerBackendAddon::SerializerAName() const {
    return GetAddonConfig<DualSerializerBackendAddonConfig>().SerializerA;
}

const std::string& DualSerializerBackendAddon::SerializerBName() const {
    return GetAddonConfig<DualSerializerBackendAddonConfig>().SerializerB;
}

std::shared_ptr<DataSerializerCapa> DualSerializerBackendAddon::CreateOverrideCapaImpl() {
    const auto capa = std::make_shared<DualDataSerializerCapa>();
    // Without a valid app the capa is still returned, with neither part assigned here.
    if (const auto app = GameApp::ValidInstance()) {
        capa->CapaA = app->GetOverrideCAPA(SerializerAName());
        capa->CapaB = app->GetOverrideCAPA(SerializerBName());
    }
    return capa;
}

}  // namespace RozuVeviviv
