#include "tests/game/driving/car/TestDrive.h"

#include "engine/canvas/input/TouchTargets.h"
#include "engine/platform/Input.h"
#include "game/driving/car/VCT_WheelCollider.h"

#include <fstream>

namespace Testing {

using namespace Engine;
using namespace QOR::ZEPHON;

TestDrive::TestDrive(std::string name, int framesPerSecond)
    : game({.fields = {{"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}), m_name(std::move(name)),
      m_frameSeconds(1. / framesPerSecond) {
    std::ifstream ground{SourceFolder() / "tests/game/driving/car/TestGround.yaml"};
    world.Instantiate(std::string{std::istreambuf_iterator<char>{ground}, {}});
    world.Instantiate("{components: {Canvas: }, children: {Controls: {from: hud/controls}}}");
    NewCar();
}

void TestDrive::NewCar(Upgrades upgrades, const Vec3& position, const Quat& rotation) {
    Destroy(m_spawn);
    world.Step();
    m_spawn = SceneObject::Create("Spawn");
    m_spawn->GetTransform().SetPositionAndRotation(position, rotation);
    car = LoadAsset<Template>("cars/" + m_name + "/driving")
              ->Instantiate(&m_spawn->GetTransform())
              .GetComponent<VCT_CarControllerV3>();
    QORVehicleUpgrader& upgrader = *car->GetComponent<QORVehicleUpgrader>();
    upgrader.powerUpgrade = upgrades.power;
    upgrader.handlingUpgrade = upgrades.handling;
    upgrader.brakeUpgrade = upgrades.brakes;
    Hold({.handbrake = true}, 1.5f);
    Hold({}, 0.2f);
}

void TestDrive::Launch(float kmh, const Vec3& position, float heading) {
    constexpr float runUp = 0.7f;
    const Quat facing = Euler(0.f, heading, 0.f);
    const Vec3 velocity = facing * Vec3{0.f, 0.f, kmh / 3.6f};
    car->GetTransform().SetPositionAndRotation(position - velocity * runUp, facing);
    car->direction = 1;
    car->currentGear =
        static_cast<int>(std::ranges::count_if(car->targetSpeedForGear, [=](float s) { return s < kmh; }));
    // The wheels need a moment to spin up.
    Hold({}, runUp, [&] {
        car->rigid->SetVelocity(velocity);
        car->rigid->SetAngularVelocity({});
        return false;
    });
}

void TestDrive::Press(Held buttons) {
    constexpr std::pair<const char*, bool Held::*> controls[]{
        {"Gas", &Held::gas},     {"Brake", &Held::brake},         {"Left", &Held::left},
        {"Right", &Held::right}, {"Handbrake", &Held::handbrake}, {"Nitrous", &Held::nitrous}};
    int finger = Input::ScriptFingers;
    for (const auto& [name, held] : controls) {
        if (buttons.*held && !(m_held.*held))
            Service<Input>().FingerDown(finger, TouchTargets().FindControl(name).value().point);
        else if (!(buttons.*held) && m_held.*held)
            Service<Input>().FingerUp(finger);
        ++finger;
    }
    m_held = buttons;
}

float TestDrive::Hold(Held buttons, float limit, const std::function<bool()>& done) {
    Press(buttons);
    for (double time = m_frameSeconds; time < limit + 1e-4; time += m_frameSeconds) {
        world.GetRuntime().Step(m_frameSeconds);
        if (done && done())
            return static_cast<float>(time);
    }
    return limit;
}

float TestDrive::SlideAngle() const {
    return Kmh() < 15.f ? 0.f : Angle(ProjectOnPlane(car->rigid->Velocity(), Axis::Up), car->GetTransform().Forward());
}

float TestDrive::SecondsTo100() {
    Launch(0.f, {0.f, 0.f, -7000.f});
    return Hold({.gas = true}, 30.f, [&] { return Kmh() >= 100.f; });
}

float TestDrive::MetresToStopFrom100() {
    Launch(100.f);
    const Vec3 start = Position();
    Hold({.brake = true}, 10.f, [&] { return car->rigid->LocalVelocity().z < 1.f; });
    return glm::distance(Position(), start);
}

float TestDrive::Cornering() {
    return SteadyPull(80.f);
}

float TestDrive::SteadyPull(float kmh) {
    constexpr float tick = 0.1f;
    constexpr int settlingTicks = 10, measuredTicks = 20;
    Launch(kmh);
    // Traction control reads how fast the speed rises or falls; the launch is no acceleration.
    car->speedGain = 0.f;
    float pull = 0.f;
    for (int i = -settlingTicks; i < measuredTicks; ++i) {
        const Vec3 before = car->rigid->Velocity();
        Hold({.gas = Kmh() < kmh, .right = true}, tick);
        if (i >= 0)
            pull += Angle(before, car->rigid->Velocity()) * DegToRad * glm::length(before) / tick;
    }
    return pull / measuredTicks / 9.81f;
}

float TestDrive::HandbrakeSlide() {
    float widest = 0.f;
    const auto watch = [&] {
        widest = std::max(widest, SlideAngle());
        return false;
    };
    Launch(80.f);
    Hold({.right = true}, 0.3f);
    Hold({.right = true, .handbrake = true}, 0.7f, watch);
    Hold({.gas = true}, 2.5f, watch);
    return widest;
}

TestDrive::KeyDrift TestDrive::DriftOnKeys(const KeyWay& way) {
    KeyDrift drift{};
    // The pull turns the car right, so its tail goes out to the left: a slide to the right is the other way.
    const auto watch = [&] {
        const Vec3 travel = car->rigid->LocalVelocity();
        if (Kmh() > 15.f && travel.x > 0.f)
            drift.otherWay = std::max(drift.otherWay, SlideAngle());
    };
    Launch(110.f);
    Hold({.right = true}, 0.2f);
    Hold({.right = true, .handbrake = true}, 0.5f, [&] { return watch(), false; });
    float sum = 0.f;
    int frames = 0;
    for (double time = 0.; time < 2.; time += m_frameSeconds, ++frames) {
        const float slide = SlideAngle();
        const bool left = way.counterSteer == CounterSteer::Held ||
                          (way.counterSteer == CounterSteer::PastTwenty ? slide > 20.f : std::fmod(time, 0.3) < 0.15);
        Hold({.gas = true, .left = left, .handbrake = way.onHandbrake}, static_cast<float>(m_frameSeconds));
        watch();
        sum += SlideAngle();
        drift.widest = std::max(drift.widest, SlideAngle());
    }
    drift.mean = sum / static_cast<float>(frames);
    const float released = SlideAngle();
    drift.straighten = Hold({.gas = true}, 5.f, [&] {
        watch();
        drift.swingsWider = std::max(drift.swingsWider, SlideAngle() - released);
        return SlideAngle() < 5.f;
    });
    Hold({.gas = true}, 1.f, [&] { return watch(), false; });
    return drift;
}

float TestDrive::TopSpeed() {
    Launch(0.f, {0.f, 0.f, -7900.f});
    float fastest = 0.f, checked = 0.f;
    int frames = 0;
    Hold({.gas = true}, 90.f, [&] {
        fastest = std::max(fastest, Kmh());
        if (++frames % static_cast<int>(3. / m_frameSeconds) != 0)
            return false;
        return fastest - std::exchange(checked, fastest) < 0.3f;
    });
    return fastest;
}

float TestDrive::FrontMinusRearSlip() const {
    const auto degrees = [](const auto& left, const auto& right) {
        return std::asin(std::min(1.f, 0.5f * (left->wheelSlipAmountSideways + right->wheelSlipAmountSideways))) *
               RadToDeg;
    };
    return degrees(car->FrontLeftWheelCollider, car->FrontRightWheelCollider) -
           degrees(car->RearLeftWheelCollider, car->RearRightWheelCollider);
}

TestDrive::Corner TestDrive::RightAngle(float kmh, bool gas) {
    // A fresh car, rolling as if it had kept this speed for a while: neither its engine nor its traction control,
    // which reads how fast the speed rises or falls, keeps anything of the last manoeuvre or of the launch.
    NewCar();
    Launch(kmh);
    car->speedGain = 0.f;
    const Vec3 start = Position();
    Vec3 last = start;
    float metres = 0.f;
    Hold({.gas = gas, .right = true}, 10.f, [&] {
        metres += glm::distance(Position(), std::exchange(last, Position()));
        const Vec3 forward = car->GetTransform().Forward();
        return std::atan2(forward.x, forward.z) * RadToDeg >= 90.f;
    });
    return {Kmh(), metres, Position().x - start.x};
}

TestDrive::Figures TestDrive::Measure() {
    Figures figures{};
    figures.secondsTo100 = SecondsTo100();
    figures.metresFrom100 = MetresToStopFrom100();
    figures.topSpeed = TopSpeed();

    constexpr float tick = 0.1f;
    Launch(100.f);
    car->speedGain = 0.f;
    for (int i = 0; i < 30; ++i) {
        const Vec3 before = car->rigid->Velocity();
        Hold({.gas = Kmh() < 100.f, .right = true}, tick);
        const float pull = Angle(before, car->rigid->Velocity()) * DegToRad * glm::length(before) / tick / 9.81f;
        if (i >= 5 && pull > figures.lateralG) {
            figures.lateralG = pull;
            figures.slipAtLimit = SlideAngle();
            figures.pushWide = FrontMinusRearSlip();
        }
    }
    // Full lock from a steady speed: traction control, which reads how fast the speed rises or falls, takes the
    // launch for no acceleration.
    const auto onLock = [&](float kmh, bool gas) {
        Launch(kmh);
        car->speedGain = 0.f;
        Hold({.gas = gas, .right = true}, 2.f);
        return Kmh() - kmh;
    };
    figures.gainedOnLock = onLock(100.f, true);
    figures.gainedOnLockFrom80 = onLock(80.f, true);
    figures.lostLiftingFrom80 = -onLock(80.f, false);
    figures.lostLifting = -onLock(100.f, false);
    Launch(100.f);
    Hold({.gas = true}, 2.f);
    figures.gainedStraight = Kmh() - 100.f;

    const auto widest = [&](float& angle) {
        return [&] {
            angle = std::max(angle, SlideAngle());
            return false;
        };
    };
    for (const float kmh : {90.f, 110.f, 130.f}) {
        Launch(kmh);
        Hold({.gas = true, .right = true}, 3.f, widest(figures.spinWithoutHandbrake));
    }

    // Into a bend off the throttle, then flat out: a car that steps out is caught as a player would, counter-steering
    // while the tail is out and turning in again once it has come back.
    // With the steering let go a while first, a tail that steps out stays out, but does not swing on into a spin.
    const auto floorInABend = [&] {
        Launch(60.f);
        Hold({.right = true}, 1.f);
        Hold({.gas = true, .right = true}, 1.5f, widest(figures.powerSlide));
    };
    floorInABend();
    figures.powerSlideHeld = SlideAngle();
    Hold({.gas = true}, 0.5f, [&] {
        figures.powerSlideHeld = std::min(figures.powerSlideHeld, SlideAngle());
        return false;
    });
    figures.secondsToCatch = -1.f;
    const auto otherWay = [&] {
        // The car turns right, so its tail is out to the left: a slide to the right is the other way.
        if (car->rigid->LocalVelocity().x > 0.f)
            figures.caughtOtherWay = std::max(figures.caughtOtherWay, SlideAngle());
        return false;
    };
    for (int i = 0; i < 20; ++i) {
        Hold({.gas = true, .left = SlideAngle() > 8.f, .right = SlideAngle() < 3.f}, tick, otherWay);
        if (figures.secondsToCatch < 0.f && SlideAngle() < 10.f)
            figures.secondsToCatch = static_cast<float>(i + 1) * tick;
    }
    figures.afterCatch = SlideAngle();
    // The same, the steering left straight and the throttle held on.
    floorInABend();
    float last = car->GetTransform().EulerAngles().y;
    Hold({.gas = true}, 1.5f, [&] {
        const float now = car->GetTransform().EulerAngles().y;
        figures.turnedLetGo += std::remainder(now - std::exchange(last, now), 360.f);
        figures.letGoWidest = std::max(figures.letGoWidest, SlideAngle());
        return false;
    });
    figures.turnedLetGo = std::abs(figures.turnedLetGo);
    // And with a short tap of counter-steer after the steering is let go.
    floorInABend();
    Hold({.gas = true}, 0.5f);
    Hold({.gas = true, .left = true}, 0.2f, otherWay);
    Hold({.gas = true}, 1.5f, otherWay);
    figures.afterTap = SlideAngle();

    Launch(100.f);
    Hold({.right = true}, 0.2f);
    Hold({.right = true, .handbrake = true}, 0.5f);
    // As a player holds a drift: the handbrake and the throttle, counter-steering while the tail swings wide and
    // turning in again once it comes back, a tenth of a second at a time. A car that cannot be held spins past it;
    // one that will not slide straightens.
    float sum = 0.f;
    constexpr int ticks = 15;
    for (int i = 0; i < ticks; ++i) {
        const float slide = SlideAngle();
        Hold({.gas = true, .left = slide > 30.f, .right = slide < 20.f, .handbrake = true}, tick);
        sum += SlideAngle();
        figures.driftWidest = std::max(figures.driftWidest, SlideAngle());
    }
    figures.driftAngle = sum / ticks;
    Hold({.gas = true}, 2.f);
    figures.afterDrift = SlideAngle();

    for (int i = 0; const float kmh : {90.f, 110.f, 130.f}) {
        Launch(kmh);
        float turned = 0.f, last = car->GetTransform().EulerAngles().y;
        Hold({.right = true, .handbrake = true}, 2.f, [&] {
            const float now = car->GetTransform().EulerAngles().y;
            turned += std::remainder(now - std::exchange(last, now), 360.f);
            return false;
        });
        figures.handbrakeSpin[i++] = std::abs(turned);
    }

    for (std::size_t i = 0; i < std::size(KeyWays); ++i)
        figures.onKeys[i] = DriftOnKeys(KeyWays[i]);
    figures.steadyG70 = SteadyPull(70.f);
    figures.steadyG100 = SteadyPull(100.f);
    figures.corner = RightAngle(70.f, true);
    figures.cornerLifted = RightAngle(70.f, false);
    return figures;
}

}  // namespace Testing
