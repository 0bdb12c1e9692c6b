/*
 * Turns script commands into finger, key and tilt input, and adds the touchable controls and the
 * visible texts to the observed state. Each command changes the shared Input service and then
 * steps the player, so that frames pass with the new input. Named targets are looked up through
 * PointOn at the moment of the command. The monkey shares Tap and Drag with the scripted commands,
 * but picks its own points and checks the wallet and the way onwards as it plays.
 */
#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/KeyFingers.h"
#include "engine/canvas/input/TouchTargets.h"
#include "engine/content/Content.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Time.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

namespace Script {
namespace {

using namespace Engine;

// Tap, drag and the monkey share this one finger. Fingers held by "press" are numbered from the
// next one up, so a tap never lifts a finger that a script is holding.
constexpr int TappingFinger = Input::ScriptFingers;
constexpr double DragSeconds = 0.25;

std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const Control& control : TouchTargets().Controls())
        names.push_back(control.name);
    return names;
}

// Fails instead of returning a fallback point, and lists the names that can be touched at this
// moment, so that a misspelt or covered target stops the script.
Vec2 PointOn(const std::string& name) {
    if (const auto control = TouchTargets().FindControl(name))
        return control->point;
    throw Failure(fmt::format("'{}' is hidden, covered or disabled; there are {}", name, ControlNames()));
}

void Tap(Player& player, Vec2 point) {
    Service<Input>().FingerDown(TappingFinger, point);
    // Without a step between down and up, no frame would run with the finger on the screen.
    player.Step();
    Service<Input>().FingerUp(TappingFinger);
    player.Step();
}

/// `by` is in pixels.
void Drag(Player& player, Vec2 from, Vec2 by) {
    Input& input = Service<Input>();
    input.FingerDown(TappingFinger, from);
    player.Step();
    // Rounding up gives at least one move even when a frame lasts longer than the drag, so the
    // division below is never by zero. Frames of 1/60 s give 15 moves, frames of 1 s give one.
    const int frames = CeilToInt(static_cast<float>(DragSeconds / player.FrameSeconds()));
    for (int frame = 1; frame <= frames; ++frame) {
        // Each position is computed from the start and not from the previous move, so no error
        // adds up, and the last frame lands on from + by.
        input.FingerMove(TappingFinger, from + by * float(frame) / float(frames));
        player.Step();
    }
    input.FingerUp(TappingFinger);
    player.Step();
}

/// Does what a child would, by the game's own random numbers, so that a seed repeats it.
class Monkey {
public:
    // One draw from the game's generator seeds a separate source, which makes the monkey's later
    // choices.
    explicit Monkey(Player& player) : m_player(player), m_random(Random().Bits()) {}

    void Play(double seconds) {
        // The end is tested only between actions, so a rest begun just before it still runs to its
        // own end.
        for (const double end = Time::RealTime() + seconds; Time::RealTime() < end;) {
            if (m_random.Chance(0.005f))
                Rest();
            else
                Act();
            m_player.Wait(m_random.Range(0.f, 0.5f));
            FailOnDeadEnd();
        }
        // StrikeKey leaves keys down on purpose, so they have to be let go before the next script
        // line.
        Service<Input>().ReleaseAll();
        m_player.Step();
    }

private:
    void Act() {
        // One draw decides the kind of action: below 0.2 a key, below 0.35 a drag, below 0.85 one
        // tap, otherwise two. A draw of 0.5 therefore taps once.
        const float choice = m_random.Value();
        if (choice < 0.2f)
            return StrikeKey();
        const Vec2 screen = Canvases::ScreenSize();
        const auto controls = TouchTargets().Controls();
        // The test for an empty list comes first because Pick below needs something to choose
        // from. With controls present, a tenth of the touches still go to a random point.
        const bool anywhere = controls.empty() || m_random.Chance(0.1f);
        const Vec2 point = anywhere ? screen * Vec2{m_random.Value(), m_random.Value()} : m_random.Pick(controls).point;
        const int taps = choice < 0.35f ? 0 : choice < 0.85f ? 1 : 2;
        if (taps == 0 && !ConfirmsQuitting(point))
            Drag(m_player, point, m_random.InsideUnitCircle() * screen.y * 0.5f);
        // The point is tested again before the second tap, because the first may have opened the
        // question about quitting under the same finger.
        for (int tap = 0; tap < taps && !ConfirmsQuitting(point); ++tap)
            Tap(m_player, point);
    }

    /// A key other than back stays down until it is struck again, so that the car gets somewhere.
    void StrikeKey() {
        const InputMap& map = *LoadAsset<InputMap>("input");
        // Without any hold keys, back is the only choice, and Pick is not called on an empty list.
        const bool back = map.holds.empty() || m_random.Chance(0.25f);
        const std::string& key = (back ? map.back : m_random.Pick(map.holds).keys).at(0);
        Input& input = Service<Input>();
        // Read before the key goes down, since the release below depends on the earlier state. A
        // free hold key only goes down, a held one only comes up, and a free back key does both in
        // one call.
        const bool wasHeld = input.IsKeyHeld(key);
        if (!wasHeld)
            input.KeyDown(key);
        if (wasHeld || back)
            input.KeyUp(key);
    }

    /// Lets go of everything for a while. Once what was asked for has had time to answer, nothing may earn or spend.
    void Rest() {
        Service<Input>().ReleaseAll();
        m_player.Wait(AnswerSeconds);
        // Taken only after the waiting time, so that a purchase or reward asked for before the
        // rest is already counted.
        const nlohmann::json before = m_player.State()["wallet"];
        m_player.Wait(m_random.Range(2.f, 8.f));
        if (const nlohmann::json after = m_player.State()["wallet"]; after != before)
            throw Failure(fmt::format("the wallet changed while nobody touched the game: {} became {}", Dump(before),
                                      Dump(after)));
    }

    /// Nothing to tap for this long, while the back key was struck again and again, is a screen that leads nowhere.
    void FailOnDeadEnd() {
        // A single touchable control restarts the count. The time is sampled once after each
        // action, so a failure can come somewhat later than the limit.
        if (!TouchTargets().Controls().empty())
            m_lastWayOn = Time::RealTime();
        else if (Time::RealTime() - m_lastWayOn > DeadEndSeconds)
            throw Failure(fmt::format("a dead end: nothing to tap for {} s in {} under {}", DeadEndSeconds,
                                      Dump(m_player.State()["window"]), Dump(m_player.State()["popup"])));
    }

    static bool ConfirmsQuitting(Vec2 point) {
        const SceneObject* hit = TouchTargets().At(point);
        // Matches anywhere in the object's path, so a child of an object whose name starts with
        // Quit counts too. A point that hits nothing is free to be touched.
        return hit && hit->Path().find("/Quit") != std::string::npos;
    }

    static constexpr double DeadEndSeconds = 60.;
    /// Longer than a store's answer, and than the stand-in's video, which rewards after 5 s by itself.
    static constexpr double AnswerSeconds = 10.;

    Player& m_player;
    RandomSource m_random;
    double m_lastWayOn = Time::RealTime();
};

void AddFingerCommands(Player& player) {
    player.AddCommand("tap", [](Player& self, Arguments& arguments) { Tap(self, PointOn(arguments.Rest())); });

    player.AddCommand("drag", [](Player& self, Arguments& arguments) {
        const Vec2 from = PointOn(arguments.Word());
        const double right = arguments.Number();
        // Drag expects pixels, hence the scale factor. The second number changes sign: 100 and 50
        // at a factor of 2 become 200 and -100.
        Drag(self, from, Vec2{right, -arguments.Number()} * Canvas::ScaleFactor());
    });

    // Both lambdas hold this map, so "release" finds the finger that "press" chose for the same
    // name.
    const auto fingers = std::make_shared<std::map<std::string, int>>();
    player.AddCommand("press", [fingers](Player& self, Arguments& arguments) {
        const std::string name = arguments.Rest();
        // Entries are never erased, so the size gives a number that no other name has: the first
        // name gets TappingFinger + 1, the second + 2. A name pressed again keeps its first
        // number, because try_emplace leaves an existing entry alone.
        const int unused = TappingFinger + 1 + static_cast<int>(fingers->size());
        Service<Input>().FingerDown(fingers->try_emplace(name, unused).first->second, PointOn(name));
        self.Step();
    });

    player.AddCommand("release", [fingers](Player& self, Arguments& arguments) {
        const auto finger = fingers->find(arguments.Rest());
        if (finger == fingers->end())
            throw Failure("it has not been pressed");
        Service<Input>().FingerUp(finger->second);
        self.Step();
    });
}

}  // namespace

void AddTouchCommands(Player& player) {
    AddFingerCommands(player);

    player.AddCommand("key", [](Player& self, Arguments& arguments) {
        const std::string words = arguments.Rest();
        // Splits at the last space, so a key name may itself contain spaces. Without a space rfind
        // gives npos and the whole text is taken as the key, which then fails for want of 'down'
        // or 'up'.
        const std::string key = words.substr(0, words.rfind(' '));
        if (!Input::IsKeyName(key))
            throw Failure(fmt::format("there is no key '{}'", key));
        if (words == key + " down")
            Service<Input>().KeyDown(key);
        else if (words == key + " up")
            Service<Input>().KeyUp(key);
        else
            throw Failure("expected 'down' or 'up' after the key");
        self.Step();
    });

    player.AddCommand("tilt", [](Player& self, Arguments& arguments) {
        // The clamp keeps the root below from going negative. The vector always has length 1: an x
        // of 0.6 gives a y of -0.8.
        const float x = Clamp(static_cast<float>(arguments.Number()), -1.f, 1.f);
        Service<Input>().SetAcceleration({x, -std::sqrt(1.f - x * x), 0.f});
        self.Step();
    });

    player.AddCommand("monkey", [](Player& self, Arguments& arguments) { Monkey(self).Play(arguments.Number()); });

    player.AddObserver([](nlohmann::json& state) {
        state["controls"] = ControlNames();
        state["texts"] = VisibleTexts();
    });
}

}  // namespace Script
