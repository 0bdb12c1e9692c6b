#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Node.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector.h"

#include <array>

namespace Engine {

/// What a clip drives or calls, seen from the animator's object: "./Panel:CanvasGroup.alpha", "./Lid:rotation",
/// "Popup.Close".
struct AnimationTarget {
    std::string path;       ///< Empty for the animator's own object.
    std::string className;  ///< Empty for the object's position, rotation, scale and active.
    std::string member;

    bool operator==(const AnimationTarget&) const = default;
};

/// Values that change over time, and calls at set moments. docs/animation.md shows how one is written.
class AnimationClip final : public Asset {
public:
    /// The course of one field. Every kind of value travels as four numbers, a switch as 0 or 1.
    struct Track {
        AnimationTarget target;
        std::array<Curve, 4> curves;
        bool stepped = false;  ///< Holds each key until the next.

        Vec4 At(float time) const;
    };

    struct Call {
        float time = 0.f;
        AnimationTarget target;
    };

    /// Seconds.
    float Length() const { return m_length; }
    bool Loops() const { return m_loop; }
    const std::vector<Track>& Tracks() const { return m_compiledTracks; }
    /// In order of time.
    const std::vector<Call>& Calls() const { return m_calls; }

    void HandleLoaded() override;

    ENGINE_CLASS(AnimationClip, Asset, m_length, m_loop, m_linear, m_tracks, m_events)

private:
    float m_length = 0.f;  ///< Raised to the time of the last key or event.
    bool m_loop = false;
    bool m_linear = false;  ///< Straight lines between keys, in place of a smooth one.
    Node m_tracks;
    Node m_events;

    std::vector<Track> m_compiledTracks;
    std::vector<Call> m_calls;
};

}  // namespace Engine
