#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/canvas/input/TouchTargets.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/CarefulDriver.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/controls/QOR_SteeringWheel.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"

#include <fmt/format.h>

#include <functional>

namespace Script {
namespace {

using namespace Engine;
using QOR::ZEPHON::CarefulDriver;
using QOR::ZEPHON::VCT_CarControllerV3;

/// Fingers of their own, apart from those of `press`.
constexpr int GasFinger = Input::ScriptFingers + 50;
constexpr int BrakeFinger = GasFinger + 1;
constexpr int SteeringFinger = GasFinger + 2;

constexpr float SlowEnough = 1.5f;     ///< m/s from which it rolls to a stop at the end (braking would reverse).
constexpr float Deceleration = 4.f;    ///< m/s² that it counts on before the point.
constexpr double StuckSeconds = 2.5;   ///< Without headway, it backs off.
constexpr double BackingSeconds = 3.;  ///< How long it backs off for.
constexpr float WheelTurnPerFrame = 40.f;

Ref<VCT_CarControllerV3> PlayersCar() {
    for (const auto& car : FindAll<VCT_CarControllerV3>())
        if (!car->AIController)
            return car;
    return {};
}

/// The controls on the screen as a frame left them: the driver asks after several in each frame.
class Controls {
public:
    void Look() { m_controls = TouchTargets().Controls(); }

    std::optional<Control> Find(std::string_view name) const {
        const auto found = std::ranges::find(m_controls, name, &Control::name);
        return found != m_controls.end() ? std::optional{*found} : std::nullopt;
    }

private:
    std::vector<Control> m_controls;
};

/// A finger that stays on one of the controls, or lifts, frame by frame.
class Thumb {
public:
    explicit Thumb(int finger) : m_finger(finger) {}
    ~Thumb() { Lift(); }

    /// `name` empty lifts it. A control that cannot be reached now is a `Failure`.
    void Hold(const std::string& name, const Controls& controls) {
        if (name == m_on)
            return;
        Lift();
        if (name.empty())
            return;
        const auto control = controls.Find(name);
        if (!control)
            throw Failure(fmt::format("'{}' is hidden, covered or disabled", name));
        Service<Input>().FingerDown(m_finger, control->point);
        m_on = name;
    }

    void Lift() {
        if (!m_on.empty())
            Service<Input>().FingerUp(m_finger);
        m_on.clear();
    }

private:
    int m_finger;
    std::string m_on;
};

/// A finger that turns the steering wheel on the screen round its middle, by what it sees of the wheel, never across
/// the top or bottom in one go (the wheel could not tell which way it went).
class WheelThumb {
public:
    ~WheelThumb() { Lift(); }

    /// -1 (full left) to 1.
    void Turn(const Control& control, float steering) {
        Input& input = Service<Input>();
        m_middle = control.bounds.Center();
        m_radius = 0.35f * std::min(control.bounds.width, control.bounds.height);
        const auto wheel = control.object->GetComponent<QOR::ZEPHON::QOR_SteeringWheel>();
        if (!m_down || !wheel) {
            m_angle = 0.f;
            input.FingerDown(SteeringFinger, At(m_angle));
            m_down = true;
            return;
        }
        const float shown = wheel->input * wheel->maxSteeringWheelAngle;
        const float wanted = Clamp(steering, -1.f, 1.f) * wheel->maxSteeringWheelAngle;
        float next = m_angle + Clamp(wanted - shown, -WheelTurnPerFrame, WheelTurnPerFrame);
        // Stop just short of a half turn and cross it in the next frame.
        const float side = next > m_angle ? 1.f : -1.f;
        const float crossing =
            side > 0.f ? std::floor(m_angle / 180.f + 1.f) * 180.f : std::ceil(m_angle / 180.f - 1.f) * 180.f;
        if ((next - crossing) * side > 0.f && std::abs(m_angle - crossing) > 0.1f)
            next = crossing - side * 0.05f;
        m_angle = next;
        input.FingerMove(SteeringFinger, At(m_angle));
    }

    void Lift() {
        if (m_down)
            Service<Input>().FingerUp(SteeringFinger);
        m_down = false;
    }

private:
    /// Degrees clockwise from the top, on the screen, whose y runs down.
    Vec2 At(float degrees) const {
        const float radians = glm::radians(degrees);
        return m_middle + Vec2{std::sin(radians), -std::cos(radians)} * m_radius;
    }

    bool m_down = false;
    float m_angle = 0.f;
    Vec2 m_middle{0.f};
    float m_radius = 0.f;
};

/// Where the driver is going: the point to reach, and the one after it, if it knows, to slow down for the bend.
struct Leg {
    Vec2 target;
    std::optional<Vec2> then;
};

/// Takes the player's car along a course as a player would, with the controls of whichever scheme is on the screen.
/// A course tells the leg to drive now, and none once it is over; a single point is a course that ends on arrival.
class Driver {
public:
    using Course = std::function<std::optional<Leg>()>;

    /// To one point, where it slows to a stop.
    Driver(Player& player, Vec2 target) : m_player(player), m_target(target), m_stopAtEnd(true) {}
    /// Along legs that the course hands out until it has none, without stopping between them.
    Driver(Player& player, Course course) : m_player(player), m_course(std::move(course)), m_stopAtEnd(false) {}

    ~Driver() {
        Service<Input>().SetAcceleration(m_level);
        m_gas.Lift();
        m_brake.Lift();
        m_steering.Lift();
        m_wheel.Lift();
    }

    void Go() {
        if (!PlayersCar())
            throw Failure("there is no car to drive");
        double deadline = 0.;
        for (Look(); NextLeg(); Look()) {
            if (m_newLeg) {
                deadline = Time::RealTime() + 30. + Remaining() / 4.;
                m_lastHeadway = Time::RealTime();
                m_closest = Remaining();
            }
            if (Time::RealTime() > deadline)
                throw Failure(fmt::format("the car stopped {:.0f} m short, at {}", Remaining(), Where()));
            Steer();
            m_player.Step();
        }
        m_steering.Lift();
        m_wheel.Lift();
        Service<Input>().SetAcceleration(m_level);
        m_gas.Lift();
        // It brakes to a stop, but does not back away. The panel at the end of a run covers the controls, as it
        // does for a player, and takes over.
        for (const double end = Time::RealTime() + 10.; Time::RealTime() < end; m_player.Step()) {
            Look();
            if (Car().speed <= SlowEnough * 3.6f || !m_controls.Find(BrakeName()))
                break;
            m_brake.Hold(BrakeName(), m_controls);
        }
        m_brake.Lift();
        m_player.Step();
    }

private:
    /// At the start of each frame.
    void Look() {
        m_car = PlayersCar();
        m_controls.Look();
    }

    VCT_CarControllerV3& Car() const {
        if (!m_car)
            throw Failure("the car is gone");
        return *m_car;
    }

    static Vec2 Flat(Vec3 position) { return {position.x, position.z}; }
    float Remaining() const { return glm::distance(Flat(Car().GetTransform().Position()), m_target); }
    std::string Where() const {
        const Vec3 at = Car().GetTransform().Position();
        return fmt::format("({:.0f}, {:.0f}, {:.0f})", at.x, at.y, at.z);
    }
    /// False once the course is over; notes whether the leg is another than before.
    bool NextLeg() {
        if (!m_course) {
            m_newLeg = !std::exchange(m_started, true);
            return Remaining() >= CarefulDriver::ArrivalRadius;
        }
        const std::optional<Leg> leg = m_course();
        if (!leg)
            return false;
        m_newLeg = !m_started || leg->target != m_target;
        m_started = true;
        m_target = leg->target;
        m_then = leg->then;
        return true;
    }

    /// From which it stops in `metres`, braking gently.
    static float StoppingSpeed(float metres) { return 2.f + std::sqrt(2.f * Deceleration * std::max(metres, 0.f)); }

    std::string BrakeName() const { return m_controls.Find("TiltBrake") ? "TiltBrake" : "Brake"; }

    void Steer() {
        VCT_CarControllerV3& car = Car();
        const Transform& transform = car.GetTransform();
        const double now = Time::RealTime();
        if (const float remaining = Remaining(); remaining < m_closest - 1.f) {
            m_closest = remaining;
            m_lastHeadway = now;
        }
        float steering = CarefulDriver::Steering(CarefulDriver::OffCourse(transform, m_target));
        const float speed = glm::length(car.rigid->Velocity());
        // It means to stop at the point, and slows in time for it.
        float wanted = CarefulDriver{}.WantedSpeed(transform, m_target, m_then);
        if (m_stopAtEnd)
            wanted = std::min(wanted, StoppingSpeed(Remaining() - 0.5f * CarefulDriver::ArrivalRadius));
        bool gas = speed < wanted;
        bool brake = speed > wanted + 1.5f;

        // Wedged against something: back away on full lock, so as to come at it again from one side, then from the
        // other.
        if (now > m_lastHeadway + StuckSeconds && speed < 2.f) {
            m_backingUntil = now + BackingSeconds;
            m_backingSide = -m_backingSide;
        }
        if (now < m_backingUntil) {
            m_lastHeadway = now;
            steering = m_backingSide;
            gas = false;
            brake = true;
        }

        m_gas.Hold(gas ? "Gas" : "", m_controls);
        m_brake.Hold(brake ? BrakeName() : "", m_controls);
        if (const auto wheel = m_controls.Find("SteeringWheel")) {
            m_wheel.Turn(*wheel, steering);
        } else if (m_controls.Find("Left")) {
            m_steering.Hold(steering > 0.15f ? "Right" : steering < -0.15f ? "Left" : "", m_controls);
        } else {
            Service<Input>().SetAcceleration({steering, -std::sqrt(1.f - steering * steering), 0.f});
        }
    }

    Player& m_player;
    Ref<VCT_CarControllerV3> m_car;
    Controls m_controls;
    Vec2 m_target{0.f};
    std::optional<Vec2> m_then;
    Course m_course;
    bool m_stopAtEnd;
    bool m_started = false, m_newLeg = false;
    Vec3 m_level = Service<Input>().Acceleration();
    Thumb m_gas{GasFinger}, m_brake{BrakeFinger}, m_steering{SteeringFinger};
    WheelThumb m_wheel;
    float m_closest = 0.f;
    double m_lastHeadway = 0., m_backingUntil = 0.;
    float m_backingSide = -1.f;
};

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

void AddDriveCommands(Player& player) {
    // `drive X Z` takes the car to that point; `drive run` follows the run in progress until its clock stops.
    player.AddCommand("drive", [](Player& self, Arguments& arguments) {
        const std::string first = arguments.Word();
        if (first == "run") {
            if (!RunLeg())
                throw Failure("no run is under way");
            return Driver(self, RunLeg).Go();
        }
        const float x = std::stof(first);
        const float z = static_cast<float>(arguments.Number());
        Driver(self, {x, z}).Go();
    });
}

}  // namespace Script
