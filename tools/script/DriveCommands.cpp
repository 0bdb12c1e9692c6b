#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/canvas/input/TouchTargets.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"

#include <fmt/format.h>

namespace Script {
namespace {

using namespace Engine;

/// The driver's fingers, one for each control it may hold at once, apart from those of taps and presses.
constexpr int SteerFinger = Input::ScriptFingers + 20;
constexpr int PedalFinger = Input::ScriptFingers + 21;
constexpr float ArrivalRadius = 8.f;    ///< Metres.
constexpr double GiveUpSeconds = 180.;  ///< Of game time for one leg.

/// Holds one control of the HUD with one finger, moving it from control to control as the driver decides.
class Finger {
public:
    explicit Finger(int id) : m_id(id) {}
    ~Finger() { Lift(); }

    void Hold(const std::string& control) {
        if (control == m_held)
            return;
        Lift();
        if (control.empty())
            return;
        const auto target = TouchTargets().FindControl(control);
        if (!target)
            throw Failure(fmt::format("the driver cannot reach '{}'", control));
        Service<Input>().FingerDown(m_id, target->point);
        m_held = control;
    }
    void Lift() {
        if (!m_held.empty())
            Service<Input>().FingerUp(m_id);
        m_held.clear();
    }

private:
    int m_id;
    std::string m_held;
};

QOR::ZEPHON::VCT_CarControllerV3& Car() {
    const auto car = FindFirst<QOR::ZEPHON::VCT_CarControllerV3>();
    if (!car)
        throw Failure("there is no car to drive");
    return *car;
}

/// The fastest speed, in km/h, at which the car can still turn by `degrees` over the road it has left.
float WantedSpeed(float degrees, float distance) {
    const float turning = std::max(25.f, 2600.f / std::max(std::abs(degrees), 1.f));
    // Slows down near a sharp change of direction rather than at the last moment.
    return std::min({150.f, turning, 30.f + distance * 2.5f + (std::abs(degrees) < 15.f ? 200.f : 0.f)});
}

/// One frame of driving towards `target` (x, z) through the on-screen controls. True once it is there.
bool DriveStep(Finger& steer, Finger& pedal, Vec2 target) {
    auto& car = Car();
    const Transform& transform = car.GetTransform();
    const Vec3 position = transform.Position();
    const Vec2 ahead = target - Vec2{position.x, position.z};
    const float distance = glm::length(ahead);
    if (distance < ArrivalRadius)
        return true;
    const Vec3 forward = ProjectOnPlane(transform.Forward(), Axis::Up);
    const float offCourse = SignedAngle(forward, Vec3{ahead.x, 0.f, ahead.y}, Axis::Up);
    steer.Hold(offCourse > 4.f ? "Right" : offCourse < -4.f ? "Left" : "");
    const float wanted = WantedSpeed(offCourse, distance);
    pedal.Hold(car.speed < wanted ? "Gas" : car.speed > wanted + 8.f ? "Brake" : "");
    return false;
}

/// Backs off whatever holds the car, steering the other way, as a player would.
void BackOff(Player& player, Finger& steer, Finger& pedal, float offCourse) {
    steer.Hold(offCourse > 0.f ? "Left" : "Right");
    pedal.Hold("Brake");
    player.Wait(1.5);
    pedal.Lift();
    steer.Lift();
}

void DriveTo(Player& player, Finger& steer, Finger& pedal, const std::function<std::optional<Vec2>()>& target) {
    const double giveUp = Time::GameTime() + GiveUpSeconds;
    double movingAt = Time::GameTime();
    int backOffs = 0;
    for (auto next = target(); next; next = target()) {
        const Vec3 at = Car().GetTransform().Position();
        if (Time::GameTime() > giveUp)
            throw Failure(fmt::format("the car did not get from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", at.x, at.z,
                                      next->x, next->y));
        if (DriveStep(steer, pedal, *next))
            return;
        if (std::abs(Car().speed) > 4.f)
            movingAt = Time::GameTime();
        else if (Time::GameTime() - movingAt > 3.) {
            if (++backOffs > 4)
                throw Failure(fmt::format("the car is stuck at ({:.0f}, {:.0f})", at.x, at.z));
            const Vec3 forward = ProjectOnPlane(Car().GetTransform().Forward(), Axis::Up);
            BackOff(player, steer, pedal, SignedAngle(forward, Vec3{next->x - at.x, 0.f, next->y - at.z}, Axis::Up));
            movingAt = Time::GameTime();
        }
        player.Step();
    }
}

/// The next checkpoint of the run in progress, while its clock runs.
std::optional<Vec2> RunTarget() {
    const auto manager = RozuVeviviv::CurrentChallengesManager();
    const auto challenge = manager ? manager->InProgressChallenge : nullptr;
    const auto* timed = dynamic_cast<RozuVeviviv::TimeBasedChallenge*>(challenge.get());
    if (!timed || !timed->IsClockActive())
        return std::nullopt;
    const auto helper =
        challenge->ChallengeHelper.As<QOR::ZEPHON::Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper>();
    if (!helper)
        return std::nullopt;
    const Vec3 point = helper->TargetPosition();
    return Vec2{point.x, point.z};
}

}  // namespace

void AddDriveCommands(Player& player) {
    // `drive X Z` steers to that point with the HUD's arrows and pedals; `drive run` follows the run in progress
    // from checkpoint to checkpoint until its clock stops.
    player.AddCommand("drive", [](Player& self, Arguments& arguments) {
        Finger steer(SteerFinger), pedal(PedalFinger);
        const std::string first = arguments.Word();
        if (first == "run") {
            if (!RunTarget())
                throw Failure("no run is under way");
            const double giveUp = Time::GameTime() + GiveUpSeconds * 3;
            while (RunTarget()) {
                if (Time::GameTime() > giveUp)
                    throw Failure("the run did not end");
                DriveTo(self, steer, pedal, RunTarget);
                self.Step();
            }
        } else {
            const Vec2 point{std::stof(first), static_cast<float>(arguments.Number())};
            DriveTo(self, steer, pedal, [point]() -> std::optional<Vec2> { return point; });
        }
        steer.Lift();
        pedal.Hold("Brake");
        self.Wait(1.);
        pedal.Lift();
        self.Step();
    });
}

}  // namespace Script
