/*
 * Turns the loaded nodes of a clip into tracks and calls, so that playing it needs no more
 * parsing. HandleLoaded passes each track through ReadTrack, which takes the target from the key
 * and a time and value from each entry, then gathers the events into calls and stretches the
 * length to cover both. Track::At reads only the finished curves.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/content/Decode.h"

namespace Engine {
namespace {

// Splits at the last colon, then at the last dot after it: "./Panel:CanvasGroup.alpha" gives
// "Panel", "CanvasGroup" and "alpha". Both "." and a missing colon leave the path empty.
AnimationTarget ReadTarget(std::string_view text) {
    AnimationTarget target;
    if (const auto colon = text.rfind(':'); colon != text.npos) {
        const std::string_view path = text.substr(0, colon);
        target.path = path == "." ? "" : path.substr(path.starts_with("./") ? 2 : 0);
        text.remove_prefix(colon + 1);
    }
    if (const auto dot = text.rfind('.'); dot != text.npos) {
        target.className = text.substr(0, dot);
        text.remove_prefix(dot + 1);
    }
    target.member = text;
    return target;
}

float TimeOf(const Node& entry) {
    Node key = entry.Key();
    key.SetOrigin(entry.GetOrigin());
    const auto time = key.As<float>();
    if (time < 0.f)
        entry.Fail("a time cannot be negative");
    return time;
}

bool IsSwitch(const Node& value) {
    return value.IsScalar() && (value.Text() == "true" || value.Text() == "false");
}

Vec4 ReadValue(const Node& value) {
    if (IsSwitch(value))
        return Vec4{value.As<bool>() ? 1.f : 0.f};
    if (!value.IsList())
        return value.Text().starts_with('#') ? value.As<Color>().Rgba() : Vec4{value.As<float>()};
    if (value.Items().empty() || value.Items().size() > 4)
        value.Fail("expected up to four numbers");
    Vec4 numbers{1.f};
    for (int i = 0; const Node& item : value.Items())
        numbers[i++] = item.As<float>();
    return numbers;
}

AnimationClip::Track ReadTrack(const Node& keys, bool linear) {
    AnimationClip::Track track{ReadTarget(keys.Key())};
    const std::string& member = track.target.member;
    if (track.target.className.empty() && member != "position" && member != "rotation" && member != "scale" &&
        member != "active")
        keys.Fail("a track drives position, rotation, scale, active or a Class.field");
    if (keys.Entries().empty())
        keys.Fail("a track needs a key");

    // The first key alone decides whether the whole track is stepped.
    track.stepped = IsSwitch(keys.Entries().front());
    // Each of the four curves gets a point for every key, so they share their times, and curves[0]
    // can answer for all of them in At and HandleLoaded.
    for (int axis = 0; Curve & curve : track.curves) {
        std::vector<Curve::Key> points;
        for (const Node& key : keys.Entries())
            points.push_back({TimeOf(key), ReadValue(key)[axis]});
        // Equal times are refused as well: 0, 0.5, 0.5 fails.
        if (std::ranges::adjacent_find(points, std::greater_equal{}, &Curve::Key::time) != points.end())
            keys.Fail("the keys' times must rise");
        curve = linear ? Curve::Polyline(std::move(points)) : Curve::Smooth(std::move(points));
        ++axis;
    }
    return track;
}

}  // namespace

Vec4 AnimationClip::Track::At(float time) const {
    if (stepped) {
        const auto& keys = curves[0].Keys();
        // Finds the first key later than `time` and steps back one: with keys at 0 and 1, time 0.9
        // holds the first and time 1 takes the second. Before the first key, the first value
        // counts.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
        return Vec4{(next == keys.begin() ? next : next - 1)->value};
    }
    return {curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time), curves[3].Evaluate(time)};
}

void AnimationClip::HandleLoaded() {
    for (const Node& keys : m_tracks.Entries()) {
        m_compiledTracks.push_back(ReadTrack(keys, m_linear));
        m_length = std::max(m_length, m_compiledTracks.back().curves[0].Keys().back().time);
    }
    for (const Node& entry : m_events.Entries()) {
        for (const Node& call : entry.IsList() ? entry.Items() : std::vector{entry}) {
            m_calls.push_back({TimeOf(entry), ReadTarget(call.Text())});
            if (m_calls.back().target.className.empty())
                call.Fail("an event calls a Class.Operation");
        }
        m_length = std::max(m_length, TimeOf(entry));
    }
    // Stable, so that calls at the same moment keep the order in which they were written.
    std::ranges::stable_sort(m_calls, {}, &Call::time);
    // Animator divides by the length of a looping clip to find its round.
    if (m_loop && m_length < 0.01f)
        throw std::invalid_argument("a looping clip needs a length");
}

}  // namespace Engine
