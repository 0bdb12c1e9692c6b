#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

/// The balance add-on and every record of the balance data.
void RegisterBalanceClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
