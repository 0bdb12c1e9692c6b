/*
 * Enters the quality, fog and procedural material classes in the type registry.
 */
#include "game/driving/graphics/Register.h"

#include "engine/canvas/Text.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralMaterial.h"
#include "game/driving/effects/SunMarkers.h"
#include "game/driving/graphics/GraphicQualitySetting.h"
#include "game/driving/graphics/SceneQuality.h"
#include "game/driving/graphics/SubstanceLoaderProxy.h"
#include "game/driving/traffic/KVTrafficSpawner.h"

namespace QOR::ZEPHON {

void RegisterGraphicsClasses(Engine::TypeRegistry& types) {
    using namespace Gameplay::MaterialTools;
    types.Add<GraphicQualitySetting, AdaptCamerasToPerformance, DisableObjectsByQualitySetting, FogSettings>();
    // These four come from the namespace that the using directive opens for this function alone.
    // The library types are assets, the loader types components.
    types.Add<SubstanceLibrary, SubstanceLibraryProxy, SubstanceLoader, SubstanceLoaderProxy>();
}

}  // namespace QOR::ZEPHON
