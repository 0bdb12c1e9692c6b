#pragma once

#include "engine/math/Rotation.h"

#include <LinearMath/btTransform.h>

// Bullet's mathematics has no handedness of its own, so our coordinates pass through unchanged.
namespace Engine::Simulation {

inline btVector3 ToBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(const Vec3& position, const Quat& rotation) {
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position)};
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform Translation(const btVector3& offset) {
    return btTransform{btMatrix3x3::getIdentity(), offset};
}

}  // namespace Engine::Simulation
