#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

/// The garage's screens and widgets: car selection, upgrades, paint, showcase, and the cards they show.
void RegisterGarageScreenClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
