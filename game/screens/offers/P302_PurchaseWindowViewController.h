#pragma once

#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "ui/windows/WindowViewController.h"

namespace RozuVeviviv {
class InAppPurchaseCatalog;
class InAppPurchaseItem;
}  // namespace RozuVeviviv
namespace QOR::ZEPHON {
class ZEPHONTweaksData;
enum class PackHardCurrencyType;
enum class PackSoftCurrencyType;
}  // namespace QOR::ZEPHON
namespace QOR::ZEPHON::UI::Widgets {
class PurchaseInAppWithButton;
}

namespace QOR::ZEPHON::UI::Windows {

class P302_PurchaseWindowViewConfiguration;
class P900_StoreWindowViewConfiguration;

/// Says that the wallet is short of coins or gold, and offers the two packs that cover the missing amount best, with
/// the way to the store for more.
class P302_PurchaseWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    static constexpr int ItemCount = 2;

    std::shared_ptr<RozuVeviviv::InAppPurchaseCatalog> Catalog;
    std::shared_ptr<P900_StoreWindowViewConfiguration> StoreWindowConfiguration;
    std::shared_ptr<Engine::Template> ItemTemplate;  ///< Carries a `PurchaseInAppWithButton`.
    Engine::Ref<Engine::Transform> ItemParent;
    Engine::Ref<Engine::Text> TitleLabel, ButtonLabel;

    void OnInitialize() override;
    void OnTerminate() override;
    void OnTranslate() override;
    void DynamicConfigure() override;

    /// The record, or null.
    std::shared_ptr<P302_PurchaseWindowViewConfiguration> CFG() const;
    const std::vector<Engine::Ref<Widgets::PurchaseInAppWithButton>>& RuntimeItems() const { return m_runtimeItems; }

    ENGINE_CLASS(P302_PurchaseWindowViewController, PopupWindowViewController, Catalog, StoreWindowConfiguration,
                 ItemTemplate, ItemParent, TitleLabel, ButtonLabel)

private:
    void Clear();
    void CreateItem();
    void ConfigureSoftItem(int index, PackSoftCurrencyType packId);
    void ConfigureHardItem(int index, PackHardCurrencyType packId);
    void ConfigureItem(int index, const std::shared_ptr<RozuVeviviv::InAppPurchaseItem>& product);
    void OnClickEventHandler();

    std::vector<Engine::Ref<Widgets::PurchaseInAppWithButton>> m_runtimeItems;
    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
};

}  // namespace QOR::ZEPHON::UI::Windows
