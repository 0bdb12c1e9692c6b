#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Event.h"

#include <memory>

namespace QOR::ZEPHON {

class ZEPHONSlot;
class ZEPHONUser;

/// A check that the car makes on itself once a frame. `QorCarTricksChecker` runs them.
class QorCarTrick : public Engine::Component {
public:
    virtual void CheckTrick(float deltaTime) = 0;

    ENGINE_CLASS(QorCarTrick, Engine::Component)
};

/// The odometer: adds the distance driven to the save slot and the current car, and asks for a save every
/// `distanceDataSaveTreshold` metres, after `distanceDataSaveSeconds` of driving, when the game goes to the background
/// and when the car is taken away (which quitting does too). Only players who unlock cars by distance have one that
/// counts.
class QorCarTrick_Distance : public QorCarTrick {
public:
    Engine::Ref<Engine::Rigidbody> rb;
    float distanceDataSaveTreshold = 1000.f;  ///< Metres driven between two save requests.
    /// Real seconds between two save requests while the car moves: at most this much driving is lost when the game
    /// is killed. A save takes a snapshot on the main thread and writes two small files on a worker.
    float distanceDataSaveSeconds = 5.f;
    int distanceDebug = 1;  ///< Multiplies the distance, to try distance prices quickly.

    /// Raised after every step of the odometer, for the displays of the distance driven.
    static Engine::Event<>& OnDistanceUpdateEvent();

    void HandleEnabled() override;
    void HandleDisabled() override;
    void HandleApplicationPause(bool paused) override;
    void CheckTrick(float deltaTime) override;
    void SaveDistance(bool forced);

    ENGINE_CLASS(QorCarTrick_Distance, QorCarTrick, distanceDataSaveTreshold, distanceDataSaveSeconds, distanceDebug)

private:
    std::shared_ptr<ZEPHONUser> theUser;
    std::shared_ptr<ZEPHONSlot> m_theCurrentSlot;
    double distanceDelta = 0.0;     ///< Metres not yet added to the slot.
    double totalDistance = 0.0;     ///< Metres since the last save request.
    double m_secondsUnsaved = 0.0;  ///< Real seconds since the last save request, while there was distance to save.
    bool shouldUseKM = false;
};

/// Runs the car's checks every frame.
class QorCarTricksChecker : public Engine::Component {
public:
    std::vector<Engine::Ref<QorCarTrick>> CarTricks;

    void HandleUpdate() override;

    ENGINE_CLASS(QorCarTricksChecker, Engine::Component, CarTricks)
};

}  // namespace QOR::ZEPHON
