/*
 * Declares the registration call, with TypeRegistry only forward-declared for includers.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterRewardScreenClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
