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

// A run is driven with the arrows and pedals alone, checkpoint after checkpoint, looking one ahead to slow for the
// bend; `drive X Z` (DriveCommands.cpp) takes the car to one point on whichever controls are shown.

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

/// Where the driver is going: the point to reach, and the one after it, if it knows, to slow down for the bend.
struct Leg {
    Vec2 point;
    std::optional<Vec2> then;
};

/// Km/h at which the car can take a bend of `degrees`.
float SpeedToTurn(float degrees) {
    return std::max(45.f, 5000.f / std::max(std::abs(degrees), 1.f));
}

/// One frame of driving along `leg` through the on-screen controls. True once the point is reached.
bool DriveStep(Finger& steer, Finger& pedal, const Leg& leg) {
    auto& car = Car();
    const Transform& transform = car.GetTransform();
    const Vec3 position = transform.Position();
    const Vec2 here{position.x, position.z};
    const Vec2 ahead = leg.point - here;
    const float distance = glm::length(ahead);
    if (distance < ArrivalRadius)
        return true;
    const Vec3 forward = ProjectOnPlane(transform.Forward(), Axis::Up);
    const float offCourse = SignedAngle(forward, Vec3{ahead.x, 0.f, ahead.y}, Axis::Up);
    steer.Hold(offCourse > 2.f ? "Right" : offCourse < -2.f ? "Left" : "");

    // As a careful driver: slow for the bend at the point in time to take it, braking at about 6 m/s².
    const float bend = leg.then ? Angle(ahead, *leg.then - leg.point) : 0.f;
    const float atBend = SpeedToTurn(bend) / 3.6f;
    const float room = std::max(0.f, distance - ArrivalRadius);
    // Far off course it turns slowly, so as not to circle round the point.
    const float toTurn = std::max(15.f, 2500.f / std::max(std::abs(offCourse), 1.f));
    const float wanted = std::min({150.f, toTurn, std::sqrt(atBend * atBend + 2.f * 9.f * room) * 3.6f});
    pedal.Hold(car.speed < wanted ? "Gas" : car.speed > wanted + 6.f ? "Brake" : "");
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

void DriveTo(Player& player, Finger& steer, Finger& pedal, const std::function<std::optional<Leg>()>& target) {
    const double giveUp = Time::RealTime() + GiveUpSeconds;
    double movingAt = Time::RealTime();
    int backOffs = 0;
    for (auto leg = target(); leg; leg = target()) {
        const Vec3 at = Car().GetTransform().Position();
        if (Time::RealTime() > giveUp)
            throw Failure(fmt::format("the car did not get from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", at.x, at.z,
                                      leg->point.x, leg->point.y));
        if (DriveStep(steer, pedal, *leg))
            return;
        if (std::abs(Car().speed) > 4.f) {
            movingAt = Time::RealTime();
        } else if (Time::RealTime() - movingAt > 3.) {
            if (++backOffs > 4)
                throw Failure(fmt::format("the car is stuck at ({:.0f}, {:.0f})", at.x, at.z));
            const Vec3 forward = ProjectOnPlane(Car().GetTransform().Forward(), Axis::Up);
            BackOff(player, steer, pedal,
                    SignedAngle(forward, Vec3{leg->point.x - at.x, 0.f, leg->point.y - at.z}, Axis::Up));
            movingAt = Time::RealTime();
        }
        player.Step();
    }
}

Vec2 Flat(const Transform& place) {
    return {place.Position().x, place.Position().z};
}

/// The next checkpoint of the run in progress and the one after, while its clock runs.
std::optional<Leg> RunLeg() {
    using QOR::ZEPHON::Gameplay::Challenges::ZEPHON_CheckpointChallengeHelper;
    const auto manager = RozuVeviviv::CurrentChallengesManager();
    const auto challenge = manager ? manager->InProgressChallenge : nullptr;
    const auto* timed = dynamic_cast<RozuVeviviv::TimeBasedChallenge*>(challenge.get());
    if (!timed || !timed->IsClockActive())
        return std::nullopt;
    const auto helper = challenge->ChallengeHelper.As<ZEPHON_CheckpointChallengeHelper>();
    if (!helper)
        return std::nullopt;
    const Vec3 point = helper->TargetPosition();
    Leg leg{{point.x, point.z}, std::nullopt};
    const auto& checkpoints = helper->CheckpointPositions;
    const auto next = static_cast<std::size_t>(helper->ActualCheckpoint) + 1;
    if (next < checkpoints.size() && checkpoints[next])
        leg.then = Flat(*checkpoints[next]);
    else if (next == checkpoints.size() && helper->GoalPosition)
        leg.then = Flat(*helper->GoalPosition);
    return leg;
}

}  // namespace

void DriveTheRun(Player& self) {
    if (!RunLeg())
        throw Failure("no run is under way");
    Finger steer(SteerFinger), pedal(PedalFinger);
    const double giveUp = Time::RealTime() + GiveUpSeconds * 3;
    while (RunLeg()) {
        if (Time::RealTime() > giveUp)
            throw Failure("the run did not end");
        DriveTo(self, steer, pedal, RunLeg);
        self.Step();
    }
    steer.Lift();
    pedal.Hold("Brake");
    self.Wait(1.);
    pedal.Lift();
    self.Step();
}

}  // namespace Script
