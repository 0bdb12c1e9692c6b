/*
 * Adds the classes of the offer screens to the registry that the caller passes in: first the
 * windows with the bundle's configuration, then the components. Nothing is kept between calls.
 */
#include "game/screens/offers/Register.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/content/TypeRegistry.h"
#include "game/screens/offers/EntryPointOffer.h"
#include "game/screens/offers/P002_BundleWindowViewController.h"
#include "game/screens/offers/P200_PurchaseWindowViewController.h"
#include "game/screens/offers/P302_PurchaseWindowViewController.h"
#include "game/screens/offers/ShowInterstitialAndAction.h"
#include "game/screens/store/P900_StoreWindowViewController.h"
#include "game/screens/windows/NavigationBar.h"
#include "services/purchases/InAppPurchaseItem.h"
#include "services/purchases/PurchaseButton.h"

namespace QOR::ZEPHON {

void RegisterOfferScreenClasses(Engine::TypeRegistry& types) {
    using namespace UI::Windows;
    // Only the bundle window has its configuration class added here; the two purchase windows are
    // added without theirs.
    types.Add<P002_BundleWindowViewConfiguration, P002_BundleWindowViewController, P200_PurchaseWindowViewController,
              P302_PurchaseWindowViewController>();
    // These live in UI::Components, outside the namespace opened above, and so carry their
    // qualifier.
    types.Add<UI::Components::EntryPointOffer, UI::Components::StarterPackEntryPointOffer,
              UI::Components::ShowInterstitialAndAction>();
}

}  // namespace QOR::ZEPHON
