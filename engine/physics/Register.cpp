#include "engine/physics/Register.h"

#include "engine/content/TypeRegistry.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Mesh.h"

namespace Engine {

void RegisterPhysicsClasses(TypeRegistry& types) {
    types.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, HeightFieldCollider, WheelCollider,
              PhysicsMaterial, PhysicsSettings>();
}

}  // namespace Engine
