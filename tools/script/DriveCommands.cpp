#include "tools/script/Player.h"
#include "tools/script/RegisterCommands.h"

#include "engine/canvas/input/TouchTargets.h"
#include "engine/physics/WheelCollider.h"
#include "engine/platform/Input.h"
#include "engine/runtime/Time.h"
#include "game/driving/car/CarefulDriver.h"
#include "game/driving/car/VCT_CarControllerV3.h"
#include "game/driving/car/VCT_WheelCollider.h"
#include "game/driving/controls/QOR_SteeringWheel.h"
#include "game/driving/traffic/KVTrafficAI.h"
#include "game/progression/challenges/ChallengesBackendAddon.h"
#include "game/progression/challenges/ZEPHON_ChallengeHelper.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <unordered_map>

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
constexpr double WaitSeconds = 1.5;    ///< Behind a car that it cannot pass, before it squeezes by.
constexpr float WheelTurnPerFrame = 40.f;
constexpr float PassingSpeed = 15.f;  ///< m/s at which it goes by a car that stands or crawls.
constexpr float Gap = 4.f;            ///< Metres that it leaves to a car that it waits behind.
constexpr std::size_t LegsAhead = 2;  ///< Checkpoints past the next that it slows down in time for.

Ref<VCT_CarControllerV3> PlayersCar() {
    for (const auto& car : FindAll<VCT_CarControllerV3>())
        if (!car->AIController)
            return car;
    return {};
}

Vec2 Flat(Vec3 position) {
    return {position.x, position.z};
}

/// The controls on the screen as a frame left them: the driver asks after several in each frame.
class Controls {
public:
    void Look() {
        m_targets.emplace();
        m_found.clear();
    }

    /// Only the controls that are asked after are sought, once in a frame.
    std::optional<Control> Find(const std::string& name) const {
        const auto found = m_found.find(name);
        return found != m_found.end() ? found->second
                                      : m_found.emplace(name, m_targets->FindControl(name)).first->second;
    }

private:
    std::optional<TouchTargets> m_targets;
    mutable std::unordered_map<std::string, std::optional<Control>> m_found;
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
    /// Degrees clockwise from the top, on the screen, whose y runs up.
    Vec2 At(float degrees) const {
        const float radians = glm::radians(degrees);
        return m_middle + Vec2{std::sin(radians), std::cos(radians)} * m_radius;
    }

    bool m_down = false;
    float m_angle = 0.f;
    Vec2 m_middle{0.f};
    float m_radius = 0.f;
};

/// Steers with the arrows as a player holds a bend with them: it keeps the arrow of that side down while the steering
/// that the controls give is short of what it wants and lets go once it is past, in pulses a frame or two long whose
/// share of the time follows the steering it wants.
class ArrowThumb {
public:
    explicit ArrowThumb(int finger) : m_thumb(finger) {}

    /// `wanted` and `given`, what the controls give now, run from -1 (full left) to 1.
    void Steer(float wanted, float given, const Controls& controls) {
        if (std::abs(wanted) < Straight)
            m_thumb.Hold("", controls);
        else if (wanted > 0.f)
            m_thumb.Hold(given < wanted ? "Right" : "", controls);
        else
            m_thumb.Hold(given > wanted ? "Left" : "", controls);
    }

    void Lift() { m_thumb.Lift(); }

private:
    static constexpr float Straight = 0.03f;  ///< Less than this is no steering at all.

    Thumb m_thumb;
};

/// What the car shows of its tyres' grip as it drives, in m/s² of lateral acceleration: what it pulls while its front
/// tyres slide with the steering well over, which is all they have. It keeps to its first guess until the car has
/// shown that, and then follows what the car shows, over a second or so.
class GripSense {
public:
    float Lateral() const { return m_grip; }

    void Feel(const VCT_CarControllerV3& car, float seconds) {
        const Vec3 velocity = car.rigid->Velocity();
        const Vec3 right = car.GetTransform().Right();
        const float sideways =
            glm::dot(velocity - std::exchange(m_velocity, velocity), right) / std::max(seconds, 1e-3f);
        // A bump or a knock shakes the car for an instant; what counts is what it holds for a while.
        m_lateral += (std::abs(sideways) - m_lateral) * std::min(1.f, seconds / Settle);
        if (glm::length(velocity) > 8.f && car.groundedWheels == 4 && std::abs(car.steerInput) > 0.5f &&
            FrontSliding(car))
            m_grip = std::clamp(m_grip + (m_lateral - m_grip) * std::min(1.f, seconds / Follow),
                                (1.f - Trust) * FirstGuess, (1.f + Trust) * FirstGuess);
    }

private:
    static constexpr float FirstGuess = 9.f;  ///< What a road car's tyres hold, about.
    static constexpr float Settle = 0.2f;     ///< Seconds.
    static constexpr float Follow = 1.f;      ///< Seconds.
    /// The share of its first guess by which it believes what it feels. On asphalt the tyres hold more than that, but
    /// the bends of the courses are not all that limits the speed: crests, bumps and other cars are.
    static constexpr float Trust = 0.25f;

    static bool FrontSliding(const VCT_CarControllerV3& car) {
        return std::ranges::any_of(
            std::array{car.FrontLeftWheelCollider, car.FrontRightWheelCollider}, [](const auto& wheel) {
                return wheel && wheel->wheelCollider &&
                       wheel->wheelSlipAmountSideways > wheel->wheelCollider->sidewaysFriction.extremumSlip;
            });
    }

    float m_grip = FirstGuess;
    float m_lateral = 0.f;
    Vec3 m_velocity{0.f};
};

/// Speeds that a calm driver takes with the grip that it knows: a bend with room to spare, and the straight before it
/// slowing in time, on the brakes' easy part.
struct SpeedPlan {
    float grip;  ///< m/s² of lateral acceleration.

    static constexpr float TopSpeed = 60.f;  ///< m/s.

    /// For a turn of `degrees`, from the heading to the point or from one leg to the next.
    float Cornering(float degrees) const {
        return std::min(TopSpeed, std::sqrt(CorneringShare * grip * Radius(degrees)));
    }
    float Braking() const { return BrakingShare * grip; }
    /// From which it slows to `speed` in `metres`.
    float Before(float speed, float metres) const {
        return std::sqrt(speed * speed + 2.f * Braking() * std::max(metres, 0.f));
    }

private:
    static constexpr float CorneringShare = 0.9f;
    static constexpr float BrakingShare = 0.6f;
    static constexpr float Cut = 3.f;       ///< Metres from a checkpoint's middle at which it goes through a bend.
    static constexpr float Tightest = 5.f;  ///< Metres of radius, for a hairpin.

    /// The arc that runs along both legs of a bend, `Cut` metres inside its corner.
    static float Radius(float degrees) {
        const float cosHalf = std::cos(glm::radians(std::min(std::abs(degrees), 179.f)) / 2.f);
        return std::max(Tightest, Cut * cosHalf / std::max(1.f - cosHalf, 1e-6f));
    }
};

/// The traffic in the driver's way, as a player sees it: where each car is and how fast it goes. A car that stands or
/// crawls on the line ahead is passed on the side with room, within the width of the road's gates, by a point beside
/// it that the driver heads for instead; with no room on either side, the driver slows to stand behind it.
class TrafficSense {
public:
    struct Way {
        Vec2 aim;                                                ///< Where to head for now.
        float room = std::numeric_limits<float>::infinity();     ///< Metres to a car that it cannot pass.
        float passing = std::numeric_limits<float>::infinity();  ///< Metres to the one that it passes.
    };

    /// Notes how far each car has moved since the last frame.
    void Watch(float seconds) {
        std::unordered_map<const void*, Seen> seen;
        for (const auto& ai : FindAll<QOR::ZEPHON::KVTrafficAI>()) {
            if (!ai->GetSceneObject().IsActiveInHierarchy())
                continue;
            const Transform& transform = ai->GetTransform();
            const Vec2 at = Flat(transform.Position());
            const auto before = m_seen.find(ai.Get());
            const Vec2 velocity =
                before == m_seen.end() || seconds <= 0.f ? Vec2{0.f} : (at - before->second.at) / seconds;
            seen[ai.Get()] = {at, velocity, std::max(ai->carWidth, 1.5f), std::max(ai->carDepth, 3.f)};
        }
        m_seen = std::move(seen);
    }

    /// The way to `target` from `at` at `speed` m/s, along the road from `from`, whose gates are `Gate` metres wide.
    /// To `squeeze` by is to pass on the side with more room even when another car stands there, or past the gate.
    Way Find(Vec2 at, float speed, Vec2 from, Vec2 target, bool squeeze) {
        Way way{target};
        const float length = glm::distance(at, target);
        if (length < 1.f)
            return way;
        const Vec2 ahead = (target - at) / length;
        const Vec2 right{ahead.y, -ahead.x};
        const float reach = std::min(length, Sight + speed * SightSeconds);
        // The nearest car on the line ahead that it would catch up with.
        const Seen* blocking = nullptr;
        const void* blocker = nullptr;
        float nearest = reach;
        for (const auto& [id, car] : m_seen) {
            const Vec2 offset = car.at - at;
            const float along = glm::dot(offset, ahead) - car.depth / 2.f;
            if (along < 0.f || along > nearest || std::abs(glm::dot(offset, right)) > car.width / 2.f + Clearance)
                continue;
            if (glm::dot(car.velocity, ahead) > std::max(Crawl, speed - Closing))
                continue;
            blocking = &car;
            blocker = id;
            nearest = along;
        }
        if (!blocking)
            return way;
        // The road's middle line runs from the last gate to the next; it keeps within the gate's width of it.
        Vec2 road = target - from;
        road = glm::length(road) > 1.f ? road / glm::length(road) : ahead;
        const Vec2 across{road.y, -road.x};
        const float centre = glm::dot(blocking->at - from, across);
        const float pass = blocking->width / 2.f + Clearance;
        // The side with more room, or the one that it set out to pass this car on.
        const float first = blocker == m_passed ? m_side : centre > 0.f ? -1.f : 1.f;
        std::optional<float> best;
        for (const float side : {first, -first}) {
            const float line = centre + side * pass;
            if (!squeeze && (std::abs(line) > Gate / 2.f - Clearance / 2.f ||
                             !Free(blocking->at + across * (side * pass), *blocking)))
                continue;
            best = line;
            m_passed = blocker;
            m_side = side;
            break;
        }
        if (!best) {
            way.room = nearest;
            return way;
        }
        // Beside the car's back, so as to be on that line as it comes by, and never nearer than a lead ahead.
        const float along =
            std::max(glm::dot(blocking->at - from, road) - blocking->depth / 2.f, glm::dot(at - from, road) + Lead);
        way.aim = from + road * along + across * *best;
        way.passing = nearest;
        return way;
    }

    /// Passes the car that it passes now on its other side.
    void OtherSide() { m_side = -m_side; }

private:
    struct Seen {
        Vec2 at;
        Vec2 velocity;  ///< m/s.
        float width, depth;
    };

    static constexpr float Gate = 18.f;          ///< Metres, the width of a road that a course's gate spans.
    static constexpr float Clearance = 2.5f;     ///< Metres, from a car's side to the driver's middle as it passes.
    static constexpr float Sight = 15.f;         ///< Metres ahead that it always watches.
    static constexpr float SightSeconds = 2.5f;  ///< And as far as it goes in that long.
    static constexpr float Lead = 6.f;     ///< Metres ahead of the driver, at the least, of the point beside a car.
    static constexpr float Crawl = 3.f;    ///< m/s at which a car ahead is in the way.
    static constexpr float Closing = 6.f;  ///< m/s slower than the driver, at which one is too.

    /// Whether no car but `passed` stands within `Clearance` of that point, counting its length.
    bool Free(Vec2 point, const Seen& passed) const {
        return std::ranges::none_of(m_seen, [&](const auto& entry) {
            const Seen& car = entry.second;
            return &car != &passed && glm::distance(car.at, point) < car.depth / 2.f + Clearance;
        });
    }

    std::unordered_map<const void*, Seen> m_seen;
    const void* m_passed = nullptr;
    float m_side = 1.f;
};

/// Where the driver is going: the point to reach now, and those that follow it, if it knows them, to slow down in time
/// for their bends.
struct Leg {
    Vec2 target;
    std::vector<Vec2> then;
};

/// Takes the player's car along a course as a calm player would, with the controls of whichever scheme is on the
/// screen. It takes each bend at a speed that its tyres hold, by the grip that they have shown so far, braking on the
/// straight before, and backs off when it is wedged. A course tells the leg to drive now, and none once it is over; a
/// single point is a course that ends on arrival.
class Driver {
public:
    using Course = std::function<std::optional<Leg>()>;

    /// To one point, where it slows to a stop.
    Driver(Player& player, Vec2 target) : m_player(player), m_leg{target, {}}, m_stopAtEnd(true) {}
    /// Along legs that the course hands out until it has none, without stopping between them.
    Driver(Player& player, Course course) : m_player(player), m_course(std::move(course)), m_stopAtEnd(false) {}

    ~Driver() {
        Service<Input>().SetAcceleration(m_level);
        m_gas.Lift();
        m_brake.Lift();
        m_arrows.Lift();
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
                m_from = m_previous.value_or(At());
                m_previous = m_leg.target;
            }
            if (Time::RealTime() > deadline)
                throw Failure(fmt::format("the car stopped {:.0f} m short, at {}", Remaining(), Where()));
            Drive();
            m_player.Step();
        }
        m_arrows.Lift();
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

    Vec2 At() const { return Flat(Car().GetTransform().Position()); }
    float Remaining() const { return glm::distance(At(), m_leg.target); }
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
        std::optional<Leg> leg = m_course();
        if (!leg)
            return false;
        m_newLeg = !m_started || leg->target != m_leg.target;
        m_started = true;
        m_leg = std::move(*leg);
        return true;
    }

    /// From which it stops in `metres`, braking gently.
    static float StoppingSpeed(float metres) { return 2.f + std::sqrt(2.f * Deceleration * std::max(metres, 0.f)); }

    std::string BrakeName() const { return m_controls.Find("TiltBrake") ? "TiltBrake" : "Brake"; }

    /// The m/s that it means to go at now, for the turn it is in and the bends that come.
    float WantedSpeed(const SpeedPlan& plan, float offCourse) const {
        float wanted = plan.Cornering(offCourse);
        Vec2 from = At(), point = m_leg.target;
        float metres = Remaining();
        for (const Vec2& next : m_leg.then) {
            wanted = std::min(wanted, plan.Before(plan.Cornering(Angle(point - from, next - point)),
                                                  metres - 2.f * CarefulDriver::ArrivalRadius));
            metres += glm::distance(point, next);
            from = std::exchange(point, next);
        }
        // It means to stop at the point, and slows in time for it.
        if (m_stopAtEnd)
            wanted = std::min(wanted, StoppingSpeed(Remaining() - 0.5f * CarefulDriver::ArrivalRadius));
        return wanted;
    }

    void Drive() {
        VCT_CarControllerV3& car = Car();
        const Transform& transform = car.GetTransform();
        const double now = Time::RealTime();
        if (const float remaining = Remaining(); remaining < m_closest - 1.f) {
            m_closest = remaining;
            m_lastHeadway = now;
        }
        const auto seconds = static_cast<float>(m_player.FrameSeconds());
        m_grip.Feel(car, seconds);
        const float speed = glm::length(car.rigid->Velocity());
        m_traffic.Watch(seconds);
        const TrafficSense::Way way =
            m_traffic.Find(At(), speed, m_from, m_leg.target, m_waitingSince && now > *m_waitingSince + WaitSeconds);
        const float offCourse = CarefulDriver::OffCourse(transform, way.aim);
        float steering = CarefulDriver::Steering(offCourse);
        float wanted = WantedSpeed(SpeedPlan{m_grip.Lateral()}, offCourse);
        // It waits behind a car that it cannot pass for a while, and then squeezes by.
        if (std::isfinite(way.room)) {
            wanted = std::min(wanted, StoppingSpeed(way.room - Gap));
            if (!m_waitingSince && speed < SlowEnough)
                m_waitingSince = now;
        } else if (std::isfinite(way.passing)) {
            wanted = std::min(wanted, std::sqrt(PassingSpeed * PassingSpeed + 2.f * Deceleration * way.passing));
        } else {
            m_waitingSince.reset();
        }
        bool gas = speed < wanted;
        bool brake = speed > wanted + 1.5f;

        // Wedged against something: back away on full lock, so as to come at it again from one side, then from the
        // other; or, wedged as it passed a car, so that the nose turns to the car's other side, which it tries next.
        if (now > m_lastHeadway + StuckSeconds && speed < 2.f) {
            m_backingUntil = now + BackingSeconds;
            const bool passing = std::isfinite(way.passing);
            if (passing)
                m_traffic.OtherSide();
            m_backingSide = passing ? (offCourse > 0.f ? 1.f : -1.f) : -m_backingSide;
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
            m_arrows.Steer(steering, car.steerInput, m_controls);
        } else {
            Service<Input>().SetAcceleration({steering, -std::sqrt(1.f - steering * steering), 0.f});
        }
    }

    Player& m_player;
    Ref<VCT_CarControllerV3> m_car;
    Controls m_controls;
    Leg m_leg{};
    Course m_course;
    bool m_stopAtEnd;
    bool m_started = false, m_newLeg = false;
    Vec3 m_level = Service<Input>().Acceleration();
    Thumb m_gas{GasFinger}, m_brake{BrakeFinger};
    ArrowThumb m_arrows{SteeringFinger};
    WheelThumb m_wheel;
    GripSense m_grip;
    TrafficSense m_traffic;
    Vec2 m_from{0.f};  ///< Where the leg begins: the last checkpoint, or where the car set off.
    std::optional<Vec2> m_previous;
    std::optional<double> m_waitingSince;  ///< Behind a car that it could not pass.
    float m_closest = 0.f;
    double m_lastHeadway = 0., m_backingUntil = 0.;
    float m_backingSide = -1.f;
};

/// The next checkpoint of the run in progress and those after it, to the goal, while its clock runs.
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
    Leg leg{Flat(helper->TargetPosition()), {}};
    const auto& checkpoints = helper->CheckpointPositions;
    auto next = static_cast<std::size_t>(helper->ActualCheckpoint) + 1;
    for (; next < checkpoints.size() && checkpoints[next] && leg.then.size() < LegsAhead; ++next)
        leg.then.push_back(Flat(checkpoints[next]->Position()));
    if (next == checkpoints.size() && helper->GoalPosition && leg.then.size() < LegsAhead)
        leg.then.push_back(Flat(helper->GoalPosition->Position()));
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
