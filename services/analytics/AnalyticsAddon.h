#pragma once

#include "core/addons/Addon.h"
#include "core/addons/AddonData.h"
#include "engine/runtime/Component.h"
#include "services/analytics/AnalyticsValue.h"

#include <optional>

namespace RozuVeviviv {

/// Money spent, in one of three forms: the sale alone, with its receipt, or with its receipt and details.
struct RevenueEvent {
    struct Receipt {
        std::string purchaseToken;
        std::string signature;
    };
    struct Details {
        std::string revenueType;
        AnalyticsParams params;
    };

    std::string storeProductId;
    int quantity = 0;
    float realPrice = 0.f;
    std::optional<Receipt> receipt;
    std::optional<Details> details;  ///< Only together with a receipt.
};

/// One analytics service. The game does not call it directly, but sends an `AnalyticsAction` to all of them.
class IAnalyticsAddon : public virtual IAddon {
public:
    virtual void SendEvent(const std::string& eventName) = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParams& params) = 0;
    virtual void SendRevenueEvent(const RevenueEvent& revenue) = 0;
};

/// What one analytics service knows of a user.
class AnalyticsAddonUserData : public AddonUserData {
public:
    double TotalSessions = 0;

    virtual void SetUserProperty(const std::string& property, const AnalyticsValue& value) = 0;

    static void DeclareData(DataClass<AnalyticsAddonUserData>& saved);
};

class AnalyticsAddonConfig : public AddonConfig {
public:
    std::string AddonName() const override { return ClassNameWithout("AnalyticsAddonConfig"); }
    int Ring() const override { return 1; }

    ENGINE_CLASS(AnalyticsAddonConfig, AddonConfig)
};

/// The front end of one analytics service. It also counts the user's sessions.
class AnalyticsAddon : public BackendDependantAddon, public IAnalyticsAddon {
public:
    using BackendDependantAddon::BackendDependantAddon;

    void SendEvent(const std::string& eventName) final { SendEventImpl(eventName); }
    void SendEvent(const std::string& eventName, const AnalyticsParams& params) final {
        SendEventImpl(eventName, params);
    }
    void SendRevenueEvent(const RevenueEvent& revenue) final { SendRevenueEventImpl(revenue); }

    void RegisterInterfaces(GameApp& theApp) override;

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

    virtual void SendEventImpl(const std::string& eventName) = 0;
    virtual void SendEventImpl(const std::string& eventName, const AnalyticsParams& params) = 0;
    virtual void SendRevenueEventImpl(const RevenueEvent& revenue) = 0;

private:
    void CountSession();
};

/// Marks where a scene relies on analytics. It has nothing to relay.
class AnalyticsAddonProxy : public Engine::Component {
public:
    ENGINE_CLASS(AnalyticsAddonProxy, Engine::Component)
};

}  // namespace RozuVeviviv
