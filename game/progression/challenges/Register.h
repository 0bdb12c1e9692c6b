/*
 * Declares the one function that registers the challenge classes.
 */
#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

void RegisterChallengeClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
