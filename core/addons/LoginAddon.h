/*
 * Defines how the game asks an outside account to create a user, log in or log out, and how the
 * results are announced. A caller gets a data object from a Build method and passes it to the
 * matching Request method, which checks it and forwards it to the subclass's Impl method. Events
 * are raised on the add-on's configuration, and the proxy repeats them for the scene.
 */
#pragma once

#include "core/addons/StartWhenGameAppIsReady.h"

#include <any>

/// The base of add-ons that sign the player in to an outside account.
namespace RozuVeviviv {

class IOpEventData {
public:
    virtual ~IOpEventData() = default;
    virtual bool IsValid() const = 0;
};
// The inheritance is virtual so that one class can serve several kinds of request with a single
// IsValid.
class ICreateUserEventData : public virtual IOpEventData {};
class ILoginEventData : public virtual IOpEventData {};
class ILogoutEventData : public virtual IOpEventData {};

/// The caller builds a request's data, fills it in and hands it back. False means that the request was refused.
class ILoginAddon : public virtual IAddon {
public:
    virtual bool IsLogged() const = 0;
    virtual std::unique_ptr<ICreateUserEventData> BuildCreateUserEventData() = 0;
    virtual bool RequestCreateUserAndLogin(const ICreateUserEventData& data) = 0;
    virtual std::unique_ptr<ILoginEventData> BuildLoginEventData() = 0;
    virtual bool RequestLogin(const ILoginEventData& data) = 0;
    virtual std::unique_ptr<ILogoutEventData> BuildLogoutEventData() = 0;
    virtual bool RequestLogout(const ILogoutEventData& data) = 0;
};

struct OnLoginEventData : AddonConfig::OnAddonEventData {
    using OnAddonEventData::OnAddonEventData;
    std::string UserId;
    std::map<std::string, std::any> Params;
};

struct OnUpdatedUserEventData : AddonConfig::OnAddonEventData {
    using OnAddonEventData::OnAddonEventData;
    std::shared_ptr<AddonUserData> UserData;
    std::vector<std::string> ChangedProperties;
};

struct OnLogoutEventData : AddonConfig::OnAddonEventData {
    using OnAddonEventData::OnAddonEventData;
    std::string UserId;
};

/// The events that a login configuration raises and its proxy repeats.
struct LoginEvents {
    Engine::Event<const OnLoginEventData&> OnLoginEvent;
    Engine::Event<const OnUpdatedUserEventData&> OnUpdatedUserDataEvent;
    Engine::Event<const OnLogoutEventData&> OnLogoutEvent;

    ENGINE_RECORD(LoginEvents, OnLoginEvent, OnUpdatedUserDataEvent, OnLogoutEvent)
};

class LoginAddonConfig : public AddonConfig, public LoginEvents {
public:
    bool AutoLogin = false;

    std::string AddonName() const override { return ClassNameWithout("LoginAddonConfig"); }
    // Back ends have ring 0, so they start before a login add-on, which binds one while
    // initialising, and stop after it.
    int Ring() const override { return 1; }

    ENGINE_CLASS_WITH_EVENTS(LoginAddonConfig, AddonConfig, LoginEvents, AutoLogin)
};

// IAddon is a virtual base on both sides, so the object has one IAddon, and what Addon implements
// also answers calls made through ILoginAddon.
class LoginAddon : public BackendDependantAddon, public ILoginAddon {
public:
    explicit LoginAddon(std::shared_ptr<LoginAddonConfig> config) : BackendDependantAddon(std::move(config)) {}

    bool RequestCreateUserAndLogin(const ICreateUserEventData& data) final {
        return Accepts(data) && RequestCreateUserAndLoginImpl(data);
    }
    bool RequestLogin(const ILoginEventData& data) final { return Accepts(data) && RequestLoginImpl(data); }
    bool RequestLogout(const ILogoutEventData& data) final { return Accepts(data) && RequestLogoutImpl(data); }

    // A subclass that overrides this must still call it, or lookups by ILoginAddon, the proxy's
    // included, will not find the add-on.
    void RegisterInterfaces(GameApp& theApp) override { theApp.AddAddon(typeid(ILoginAddon), *this); }

protected:
    virtual bool RequestCreateUserAndLoginImpl(const ICreateUserEventData& data) = 0;
    virtual bool RequestLoginImpl(const ILoginEventData& data) = 0;
    virtual bool RequestLogoutImpl(const ILogoutEventData& data) = 0;

private:
    // A request reaches its Impl method only if both tests pass. Initialisation is tested first,
    // so an early request is refused without asking its data whether it is valid.
    bool Accepts(const IOpEventData& data) const { return IsInitialized() && data.IsValid(); }
};

/// Repeats the events of every login add-on.
class LoginAddonProxy : public StartWhenGameAppIsReady, public LoginEvents {
public:
    ENGINE_CLASS_WITH_EVENTS(LoginAddonProxy, StartWhenGameAppIsReady, LoginEvents)

protected:
    void StartImpl() override;
};

}  // namespace RozuVeviviv
