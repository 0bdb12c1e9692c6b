#pragma once

#include "game/driving/car/QORVehicleUpgrader.h"
#include "tests/fixtures/TestGame.h"

namespace Testing {

/// The buttons that a driver holds.
struct Held {
    bool gas = false, brake = false, left = false, right = false, handbrake = false, nitrous = false;
};

struct Upgrades {
    float power = 0.f, handling = 0.f, brakes = 0.f;
};

inline constexpr Upgrades AllUpgrades{1.f, 1.f, 1.f};

/// One of the game's cars on the test ground, driven with the on-screen controls, and the manoeuvres by which cars are
/// measured.
class TestDrive {
public:
    /// `name` is the car's folder. Its engine is running when this returns.
    explicit TestDrive(std::string name, int framesPerSecond = 60);

    /// Replaces the car by a new one, at rest.
    void NewCar(Upgrades upgrades = {}, const Engine::Vec3& position = {}, const Engine::Quat& rotation = {});
    /// Puts the car somewhere, rolling along +z in a fitting gear.
    /// `heading`: degrees from +z towards +x.
    void Launch(float kmh, const Engine::Vec3& position = {}, float heading = 0.f);

    /// Holds the buttons until `done`, which is asked after each frame. Returns the seconds that took, or `limit`.
    float Hold(Held buttons, float limit, const std::function<bool()>& done = {});

    float Kmh() const { return glm::length(car->rigid->Velocity()) * 3.6f; }
    Engine::Vec3 Position() const { return car->GetTransform().Position(); }
    /// Degrees between where the car points and where it goes.
    float SlideAngle() const;
    /// Degrees by which it leans.
    float Tilt() const { return Engine::Angle(car->GetTransform().Up(), Engine::Axis::Up); }
    /// Degrees at which the front tyres slide minus those at which the rear ones do.
    float FrontMinusRearSlip() const;

    float SecondsTo100();
    float MetresToStopFrom100();
    /// The mean sideways acceleration, in g, over the second and third second of full lock from a steady `kmh`, the
    /// throttle holding the speed: the pull that a held corner settles to once the turn-in is over.
    float SteadyPull(float kmh);
    /// The steady pull at 80 km/h.
    float Cornering();
    /// The largest slide angle after a pull on the handbrake in a bend.
    float HandbrakeSlide();

    /// How a player on the arrow keys steers into a slide: the other arrow held while the slide is wider than 20
    /// degrees, tapped in a steady rhythm, or held down all along.
    enum class CounterSteer { PastTwenty, Taps, Held };
    /// A way of holding a drift on the keys: the arrow, and whether the handbrake stays pulled all through.
    struct KeyWay {
        CounterSteer counterSteer;
        bool onHandbrake;
        const char* name;
    };
    static constexpr KeyWay KeyWays[]{{CounterSteer::PastTwenty, false, "past twenty degrees"},
                                      {CounterSteer::Taps, false, "in taps"},
                                      {CounterSteer::Held, false, "all along"},
                                      {CounterSteer::PastTwenty, true, "past twenty on the handbrake"},
                                      {CounterSteer::Held, true, "all along on the handbrake"}};
    struct KeyDrift {
        float mean, widest;  ///< The slide in the 2 s after a pull on the handbrake in a bend at 110 km/h...
        float straighten;    ///< ...the seconds to under 5 degrees once the keys are let go, on the throttle...
        float swingsWider;   ///< ...how much wider than when they were let go it slides after that...
        float otherWay;      ///< ...and the widest slide to the other side, from the pull to 1 s after that.
    };
    KeyDrift DriftOnKeys(const KeyWay& way);

    /// A turn through a right angle on full lock, as at a city crossing.
    struct Corner {
        float kmh;     ///< The speed once the heading has turned 90 degrees...
        float metres;  ///< ...the distance driven to there...
        float radius;  ///< ...and how far aside of the line of entry that is.
    };
    /// Replaces the car by a new one without upgrades first.
    Corner RightAngle(float kmh, bool gas);

    /// What docs/cars.md gives for each car, and how it behaves at the limit.
    struct Figures {
        float secondsTo100, metresFrom100, topSpeed;
        float lateralG, slipAtLimit;      ///< On full lock at 100 km/h, throttle holding the speed.
        float steadyG70, steadyG100;      ///< The pull that a held full lock settles to from 70 and 100 km/h.
        float pushWide;                   ///< Degrees by which the front slides more than the rear there.
        float gainedOnLock, lostLifting;  ///< km/h in 2 s of full lock from 100 km/h, with and without throttle...
        float gainedOnLockFrom80;         ///< ...from 80 km/h, a player's corner speed, with throttle...
        float lostLiftingFrom80;          ///< ...and without...
        float gainedStraight;             ///< ...and in 2 s of throttle from 100 km/h straight on.
        Corner corner, cornerLifted;      ///< A right angle on full lock from 70 km/h, with and without throttle.
        float spinWithoutHandbrake;       ///< The widest slide on full lock from 90, 110 or 130 km/h under throttle.
        float powerSlide, afterCatch;     ///< Flooring it in a bend at 60 km/h, then counter-steering for 2 s...
        float powerSlideHeld;             ///< ...the least in the 0.5 s after, steering let go...
        float turnedLetGo, letGoWidest;   ///< ...the degrees turned and the widest slide in 1.5 s let go...
        float secondsToCatch;             ///< ...the seconds of counter-steer to under 10 degrees...
        float caughtOtherWay;             ///< ...and the widest slide to the other side while it is caught...
        float afterTap;                   ///< ...and 1.5 s after a tap of 0.2 s instead, 0.5 s after letting go.
        float driftAngle, driftWidest;    ///< Held with the handbrake and counter-steer: the mean and the widest...
        float afterDrift;                 ///< ...and 2 s after letting go.
        float handbrakeSpin[3];           ///< Degrees turned in 2 s of handbrake on full lock from 90, 110, 130 km/h.
        KeyDrift onKeys[std::size(KeyWays)];  ///< For each way of holding a drift with the keys.
    };
    Figures Measure();
    /// Flat out from rest until the speed stops rising.
    float TopSpeed();

    TestGame game;
    TestWorld& world = game.World();
    Engine::Ref<QOR::ZEPHON::VCT_CarControllerV3> car;

private:
    /// Puts a finger on each of these controls, and lifts the others.
    void Press(Held buttons);

    std::string m_name;
    double m_frameSeconds;
    Engine::Ref<Engine::SceneObject> m_spawn;
    Held m_held;
};

}  // namespace Testing
