/*
 * Declares the function that registers the reward list widgets.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace RozuVeviviv {

void RegisterRewardListClasses(Engine::TypeRegistry& types);

}  // namespace RozuVeviviv
