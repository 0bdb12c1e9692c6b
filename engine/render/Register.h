/*
 * Declares the call that adds the render classes and file loaders.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterRenderClasses(TypeRegistry& types);

}  // namespace Engine
