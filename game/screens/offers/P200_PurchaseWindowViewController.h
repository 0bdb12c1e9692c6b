#pragma once

#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "ui/windows/WindowViewController.h"

namespace QOR::ZEPHON::UI::Widgets {
class PurchaseItemDetail;
}

namespace QOR::ZEPHON::UI::Windows {

class P900_StoreWindowViewConfiguration;

/// Says that a purchase went through, and shows what it brought.
class P200_PurchaseWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    /// Given to the store when it is opened from here.
    std::shared_ptr<P900_StoreWindowViewConfiguration> StoreWindowConfiguration;
    std::shared_ptr<Engine::Template> ItemTemplate;
    Engine::Ref<Engine::Transform> ItemParent;
    Engine::Ref<Engine::Text> TitleLabel, ButtonLabel;

    void OnInitialize() override;
    void OnTerminate() override;
    void OnTranslate() override;
    void DynamicConfigure() override;

    const Engine::Ref<Widgets::PurchaseItemDetail>& RuntimeItem() const { return m_runtimeItem; }

    ENGINE_CLASS(P200_PurchaseWindowViewController, PopupWindowViewController, StoreWindowConfiguration, ItemTemplate,
                 ItemParent, TitleLabel, ButtonLabel)

private:
    Engine::Ref<Widgets::PurchaseItemDetail> m_runtimeItem;
};

}  // namespace QOR::ZEPHON::UI::Windows
