#pragma once

namespace Engine {
class TypeRegistry;
}

namespace QOR::ZEPHON {

/// The road from boot to driving: window bases, boot screens, popups and the HUD.
void RegisterScreenClasses(Engine::TypeRegistry& types);

}  // namespace QOR::ZEPHON
