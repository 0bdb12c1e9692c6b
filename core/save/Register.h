#pragma once

namespace Engine {
class TypeRegistry;
}

namespace RozuVeviviv {

/// Adds the collections, the chain's links and the serializers' add-ons.
void RegisterSaveClasses(Engine::TypeRegistry& types);

}  // namespace RozuVeviviv
