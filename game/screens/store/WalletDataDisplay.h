#pragma once

#include "engine/canvas/Text.h"
#include "ui/localization/LocalizableComponent.h"

namespace RozuVeviviv {
class GameApp;
class InAppPurchaseItem;
class RevenueInAppBackendAddon;
}  // namespace RozuVeviviv

namespace QOR::ZEPHON {
class ZEPHONWallet;
}

namespace QOR::ZEPHON::UI::Widgets {

/// A live amount of the wallet in the label of its own object. It follows the wallet that it took when it was
/// enabled, and looks again after every new game, load, save and purchase; before there is a user it leaves the
/// label as the template has it.
class WalletDataDisplay : public RozuVeviviv::LocalizableComponent {
public:
    std::string DisplayFormat = "{0}";

    void UpdateLabel();

    void HandleCreated() override;
    void HandleStarted() override { UpdateLabel(); }
    void HandleEnabled() override;
    void HandleDisabled() override;

    ENGINE_CLASS(WalletDataDisplay, LocalizableComponent, DisplayFormat, UpdateLabel)

protected:
    virtual std::uint32_t GetData2Display() const = 0;
    bool AutoTranslateOnEnable() const override { return false; }
    void DoTranslateImpl() override { UpdateLabel(); }

    std::shared_ptr<ZEPHONWallet> m_theWallet;

private:
    void OnCurrencyChange(const std::string&) { UpdateLabel(); }
    void OnPurchase(const std::shared_ptr<RozuVeviviv::InAppPurchaseItem>&) { UpdateLabel(); }

    Engine::Ref<Engine::Text> m_displayLabel;
    Engine::Ref<RozuVeviviv::GameApp> m_theApp;
    Engine::Ref<RozuVeviviv::RevenueInAppBackendAddon> m_theInAppAddon;
};

class HardCurrencyDisplay : public WalletDataDisplay {
public:
    ENGINE_CLASS(HardCurrencyDisplay, WalletDataDisplay)

protected:
    std::uint32_t GetData2Display() const override;
};

class SoftCurrencyDisplay : public WalletDataDisplay {
public:
    ENGINE_CLASS(SoftCurrencyDisplay, WalletDataDisplay)

protected:
    std::uint32_t GetData2Display() const override;
};

}  // namespace QOR::ZEPHON::UI::Widgets
