#pragma once

#include "engine/animation/AnimationClip.h"

#include <functional>

namespace Engine {

class Transform;

/// One field of one scene object, read and written as four numbers. Once its object is gone, writing does nothing.
struct AnimatedField {
    /// Throws when there is no such field below `root`, or it is of a kind that cannot be animated.
    static AnimatedField Find(Transform& root, const AnimationTarget& target);

    AnimationTarget target;
    Vec4 rest;  ///< What it held when it was found.
    std::function<void(const Vec4&)> write;
    bool isDriven = false;  ///< It has left its rest, and must be put back when no clip drives it any more.
};

/// Calls an operation without parameters. Throws when there is none such.
void CallAnimationTarget(Transform& root, const AnimationTarget& target);

}  // namespace Engine
