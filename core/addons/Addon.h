#pragma once

#include "engine/content/Asset.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Task.h"

/// Every service of the game is an add-on: an object that the application makes from a configuration asset,
/// initialises with a task, finds by interface and name, and shuts down at the end. A new one looks like this:
///
///     class RadioBackendAddon : public BackendAddon {
///     public:
///         static constexpr char ADDON_TOKEN[] = "Radio";
///         using BackendAddon::BackendAddon;
///         std::string AddonName() const override { return ADDON_TOKEN; }
///         ...
///     };
///     class RadioBackendAddonConfig : public ConfigOf<RadioBackendAddon, BackendAddonConfig> {
///     public:
///         int Stations = 3;
///         ENGINE_CLASS(RadioBackendAddonConfig, BackendAddonConfig, Stations)
///     };
namespace RozuVeviviv {

class Addon;
class AddonData;
class AddonUserData;
class GameApp;

class IAddon {
public:
    virtual ~IAddon() = default;

    virtual bool IsInitialized() const = 0;
    virtual Engine::Task Initialize(GameApp& theApp) = 0;
    virtual void Deinitialize() = 0;
    /// The current user's part for this add-on; null without a user.
    virtual std::shared_ptr<AddonUserData> GetAddonUserData() const = 0;
};

class IBackendAddon : public virtual IAddon {
public:
    virtual std::shared_ptr<AddonData> CreateAddonData() = 0;
};

class IInAppPurchaseAddon : public virtual IAddon {};

/// The asset that an add-on is made from: its settings, and the events it raises.
class AddonConfig : public Engine::Asset {
public:
    /// The base of what an add-on's events carry.
    class OnAddonEventData {
    public:
        explicit OnAddonEventData(Addon& owner);
        std::string PlatformName() const;

    private:
        Engine::Ref<Addon> m_owner;
    };

    bool InitializeOnLoad = true;

    /// The class's name without its family's suffix, which is how a front end and its back end come to share one.
    virtual std::string AddonName() const { return ClassNameWithout("AddonConfig"); }
    /// Add-ons start in ascending order of ring, and stop in descending order.
    virtual int Ring() const = 0;
    virtual const std::type_info& GetAddonType() const = 0;
    /// The add-on is registered with the application, if there is one.
    virtual std::shared_ptr<Addon> CreateAddon() = 0;

    ENGINE_CLASS(AddonConfig, Engine::Asset, InitializeOnLoad)

protected:
    std::string ClassNameWithout(std::string_view suffix) const;

    /// The second half of making an add-on: only a finished object can tell its interfaces.
    static std::shared_ptr<Addon> Registered(std::shared_ptr<Addon> addon);
};

class BackendAddonConfig : public AddonConfig {
public:
    std::string AddonName() const override { return ClassNameWithout("BackendAddonConfig"); }
    int Ring() const override { return 0; }

    ENGINE_CLASS(BackendAddonConfig, AddonConfig)
};

/// A configuration of the given family that makes a `TAddon`.
template <class TAddon, class Family>
class ConfigOf : public Family {
public:
    const std::type_info& GetAddonType() const override { return typeid(TAddon); }
    std::shared_ptr<Addon> CreateAddon() override {
        return Family::Registered(std::make_shared<TAddon>(Engine::SharedFrom(this)));
    }
};

class Addon : public Engine::Object, public virtual IAddon {
public:
    explicit Addon(std::shared_ptr<AddonConfig> config) : m_addonConfig(std::move(config)) {}

    bool IsInitialized() const override { return m_isInitialized; }
    Engine::Task Initialize(GameApp& theApp) override;
    void Deinitialize() override;

    /// The configuration, as the class that it is known to be.
    template <class T = AddonConfig>
    T& GetAddonConfig() const {
        return dynamic_cast<T&>(*m_addonConfig);
    }

    /// Null until start-up has bound the application data, and when it is no `T`.
    template <class T = AddonData>
    std::shared_ptr<T> GetAddonData() const {
        return std::dynamic_pointer_cast<T>(m_addonData);
    }
    void SetData(std::shared_ptr<AddonData> data) { m_addonData = std::move(data); }

    /// Calls `AddAddon` for each add-on interface of the class. An override calls its base's too.
    virtual void RegisterInterfaces(GameApp& theApp) {}

protected:
    /// Ends with `SetInitialized(true)`. Start-up waits for that, however long it takes.
    virtual Engine::Task InitializeImpl(GameApp& theApp) = 0;
    virtual void DeinitializedImpl() = 0;

    void SetInitialized(bool initialized) { m_isInitialized = initialized; }

private:
    bool m_isInitialized = false;
    std::shared_ptr<AddonData> m_addonData;
    std::shared_ptr<AddonConfig> m_addonConfig;
};

/// An add-on that owns application-wide and per-user data under its name.
class BackendAddon : public Addon, public IBackendAddon {
public:
    explicit BackendAddon(std::shared_ptr<BackendAddonConfig> config) : Addon(std::move(config)) {}

    /// The class's `ADDON_TOKEN`, which equals its configuration's `AddonName`.
    virtual std::string AddonName() const = 0;

    std::shared_ptr<AddonUserData> GetAddonUserData() const override;
    void RegisterInterfaces(GameApp& theApp) override;
};

/// A front end: it has no data of its own, and works through the back end of the same name.
class BackendDependantAddon : public Addon {
public:
    using Addon::Addon;

    std::shared_ptr<AddonUserData> GetAddonUserData() const override;

protected:
    /// Binds the back end, and is initialised if that is.
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override { m_backend = nullptr; }

    Engine::Ref<IBackendAddon> m_backend;
};

}  // namespace RozuVeviviv
