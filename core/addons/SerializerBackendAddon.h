#pragma once

#include "core/addons/Addon.h"

namespace RozuVeviviv {

class DataSerializerCapa;
class SerializerAddonData;

class SerializerBackendAddonConfig : public BackendAddonConfig {
public:
    bool IsMultiContextEnabled = false;
    /// The full class names of the chain's links, in order. An empty name or "Invalid" leaves its position empty.
    std::vector<std::string> ChainData;

    std::string AddonName() const override { return ClassNameWithout("SerializerBackendAddonConfig"); }

    ENGINE_CLASS(SerializerBackendAddonConfig, BackendAddonConfig, IsMultiContextEnabled, ChainData)
};

/// The add-on of one serializer family. It turns its configuration into the capabilities that saves are written with.
class SerializerBackendAddon : public BackendAddon {
public:
    explicit SerializerBackendAddon(std::shared_ptr<SerializerBackendAddonConfig> config)
        : BackendAddon(std::move(config)) {}

    std::shared_ptr<DataSerializerCapa> OverrideCAPA;

    std::shared_ptr<SerializerAddonData> SerializerAddonConfig() const;

protected:
    /// Builds `OverrideCAPA`. The family's own override then registers the family and marks the add-on initialised.
    Engine::Task InitializeImpl(GameApp& theApp) override;
    virtual std::shared_ptr<DataSerializerCapa> CreateOverrideCapaImpl() = 0;
};

}  // namespace RozuVeviviv
