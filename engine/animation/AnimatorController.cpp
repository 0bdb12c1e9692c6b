/*
 * Refuses a loaded controller whose start or transitions name a state it lacks; otherwise
 * Animator::Enter would throw only when that state was due. An empty start is allowed.
 */
#include "engine/animation/AnimatorController.h"

namespace Engine {

void AnimatorController::HandleLoaded() {
    const auto require = [this](const std::string& name) {
        if (!states.contains(name))
            throw std::invalid_argument("there is no state '" + name + "'");
    };
    if (!start.empty())
        require(start);
    for (const auto& [name, state] : states) {
        // Zero passes, and holds the state's time still.
        if (state.speed < 0.f)
            throw std::invalid_argument("the state '" + name + "' cannot run backwards");
        for (const AnimatorTransition& transition : state.transitions)
            require(transition.to);
    }
}

}  // namespace Engine
