#pragma once

#include "engine/render/StripRenderer.h"

namespace QOR::ZEPHON {

/// The skid marks of a scene, which all wheels share. The first wheel makes it from the settings' template.
class VCT_Skidmarks : public Engine::StripRenderer {
public:
    ENGINE_CLASS(VCT_Skidmarks, Engine::StripRenderer)
};

}  // namespace QOR::ZEPHON
