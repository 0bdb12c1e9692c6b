/*
 * Declares the call that adds the canvas's types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterCanvasClasses(TypeRegistry& types);

}  // namespace Engine
