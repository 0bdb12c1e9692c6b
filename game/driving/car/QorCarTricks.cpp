/*
 * Turns the car's speed into metres driven and passes them to the save slot. The checker calls
 * CheckTrick once a frame, which hands the metres over through SaveDistance and then raises the
 * event, so listeners run after the slot has been given them. HandleEnabled has to come first, as
 * it looks up the body, the user and the slot.
 */
#include "game/driving/car/QorCarTricks.h"

#include "core/app/GameApp.h"
#include "core/util/Logger.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"
#include "game/progression/save/ZEPHONSlot.h"
#include "game/progression/save/ZEPHONUser.h"

#include <glm/geometric.hpp>

namespace QOR::ZEPHON {

using namespace Engine;

namespace {

// A type of its own gives this event its own instance in Service, which is looked up by type.
struct DistanceUpdateEvent : Event<> {};

}  // namespace

Event<>& QorCarTrick_Distance::OnDistanceUpdateEvent() {
    return Service<DistanceUpdateEvent>();
}

void QorCarTrick_Distance::HandleEnabled() {
    rb = GetComponent<Rigidbody>();
    if (!rb)
        RozuVeviviv::Logger::LogWarning("TrickDistance_Rigidbody Not Found");
    theUser = RozuVeviviv::CurrentUser<ZEPHONUser>();
    m_theCurrentSlot = theUser ? theUser->CurrentSlot() : nullptr;
    shouldUseKM = theUser && theUser->UserWillSeeUnlockByKM();
}

void QorCarTrick_Distance::HandleDisabled() {
    SaveDistance(true);
}

void QorCarTrick_Distance::HandleApplicationPause(bool paused) {
    // A phone may end a game in the background without a word.
    if (paused)
        SaveDistance(true);
}

void QorCarTrick_Distance::CheckTrick(float deltaTime) {
    if (!rb || !shouldUseKM)
        return;
    // The length of the velocity counts reversing and sliding too: 20 m/s over 0.05 s adds 1 m.
    distanceDelta += glm::length(rb->Velocity()) * deltaTime * distanceDebug;
    totalDistance += distanceDelta;
    // The clock waits for the first movement after a save request, so a parked car does not keep
    // asking for saves.
    if (totalDistance > 0.0)
        m_secondsUnsaved += Time::UnscaledDeltaTime();
    SaveDistance(false);
    OnDistanceUpdateEvent().Raise();
}

void QorCarTrick_Distance::SaveDistance(bool forced) {
    if (!shouldUseKM || !m_theCurrentSlot)
        return;
    // Emptied as it is handed over, so no metre is added to the slot twice.
    m_theCurrentSlot->TotalDistance(std::exchange(distanceDelta, 0.0));
    // Whichever limit comes first: with the defaults, time decides below 200 m/s, so at 50 m/s a
    // request follows after about 250 m.
    if (forced || totalDistance >= distanceDataSaveTreshold || m_secondsUnsaved >= distanceDataSaveSeconds) {
        totalDistance = 0.0;
        m_secondsUnsaved = 0.0;
        RozuVeviviv::RequestSaveGame();
    }
}

void QorCarTricksChecker::HandleUpdate() {
    const float deltaTime = Time::DeltaTime();
    for (const Ref<QorCarTrick>& trick : CarTricks)
        if (trick)
            trick->CheckTrick(deltaTime);
}

}  // namespace QOR::ZEPHON
