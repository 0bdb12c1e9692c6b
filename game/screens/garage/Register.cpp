/*
 * Registers the window configurations, controllers and widgets of the garage and store screens
 * with the engine's type registry, grouped roughly by the screen they serve. It is a single
 * function that keeps no state of its own.
 */
#include "game/screens/garage/Register.h"

#include "engine/content/TypeRegistry.h"
#include "game/screens/garage/CarInfoProxyList.h"
#include "game/screens/garage/DistanceBanner.h"
#include "game/screens/garage/GarageStandCarSelector.h"
#include "game/screens/garage/M200_GarageWindowViewController.h"
#include "game/screens/garage/M202_GarageWindowViewController.h"
#include "game/screens/garage/M210_GarageWindowViewController.h"
#include "game/screens/garage/M250_GarageWindowViewController.h"
#include "game/screens/garage/P405_DistancePurchaseWindowViewController.h"
#include "game/screens/garage/PurchaseCarButton.h"
#include "game/screens/garage/UpgradeItems.h"
#include "game/screens/store/P900_StoreWindowViewController.h"
#include "game/screens/store/PurchaseInAppWithButton.h"
#include "game/screens/store/WalletDataDisplay.h"
#include "game/screens/widgets/CardItem.h"

namespace QOR::ZEPHON {

// The lists mix windows with widgets, so both namespaces are opened, and only inside this
// function, which keeps their names out of the rest of the file.
void RegisterGarageScreenClasses(Engine::TypeRegistry& types) {
    using namespace UI::Windows;
    using namespace UI::Widgets;
    types.Add<M200_GarageWindowViewConfiguration, M200_GarageWindowViewController, CarInfoProxyList,
              CarInfoProxyListItem, GarageStandCarSelector, CurrentCarInfo>();
    types.Add<PurchaseCarButton, DistanceBanner, P405_DistancePurchaseWindowViewController>();
    types.Add<M201_GarageWindowViewController, M210_GarageWindowViewConfiguration, M210_GarageWindowViewController,
              UpgradeableStat, UpgradePreRequisiteItem, UpgradeRequisiteItem>();
    types.Add<M202_GarageWindowViewConfiguration, M202_GarageWindowViewController, CarColorProxyList,
              CarColorProxyListItem, ApplyChangesPopup>();
    // The configuration goes in beside its controller, which asks for that exact type in OnShow.
    types.Add<M250_GarageWindowViewConfiguration, M250_GarageWindowViewController>();
    // UpgradeRequisiteItem looks for this component on the card that it instantiates from its
    // template.
    types.Add<CardItem>();
    types.Add<P900_StoreWindowViewConfiguration, P900_StoreWindowViewController, PurchaseInAppWithButton,
              PurchaseItemDetail, ZEPHONBuyProductButton, PurchasePackItem, HardCurrencyDisplay, SoftCurrencyDisplay>();
}

}  // namespace QOR::ZEPHON
