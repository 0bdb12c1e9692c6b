#pragma once

namespace Engine {
class TypeRegistry;
}

namespace RozuVeviviv {

/// Adds the classes of the UI framework.
void RegisterUiClasses(Engine::TypeRegistry& types);

}  // namespace RozuVeviviv
