#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

/// The starter pack's popup and tiles, the purchase result and shortfall popups, and interstitials before actions.
void RegisterOfferScreenClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
