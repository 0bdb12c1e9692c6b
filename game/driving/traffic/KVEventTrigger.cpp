/*
 * Runs scripted traffic moments from a trigger volume. InitializeMe finds the manager and the
 * stretch of lane, SetCar takes over a car and gives it its path, and the first entry calls the
 * subclass's Trigger. The path-following kind releases its car in HandleUpdate; the braking kind
 * has no need of a car of its own and acts on those holding the stretch.
 */
#include "game/driving/traffic/KVEventTrigger.h"

#include "engine/runtime/SceneObject.h"

namespace QOR::ZEPHON {

void KVEventTrigger::InitializeMe() {
    manager = KVMainManager::Resolve(manager);
    if (!manager)
        return;
    // False leaves connectors out, so the start lies on a lane proper.
    if (!startingPoint.IsSet())
        startingPoint = manager->NearestPoint(GetTransform().Position(), false);
    if (eventEndingPoint.IsSet() || !startingPoint.IsSet())
        return;
    eventEndingPoint = startingPoint;
    const std::vector<KVPoints>& track = manager->Track(startingPoint);
    // With points 10 m apart and a range of 25, the end is three points on, at 30 m. A shorter
    // lane ends the stretch at its last point.
    for (float distance = 0.f; distance < range && eventEndingPoint.point + 1 < std::ssize(track);
         ++eventEndingPoint.point)
        distance += track[static_cast<std::size_t>(eventEndingPoint.point)].distanceToNextPoint;
}

void KVEventTrigger::SetCar(KVTrafficAI& car) {
    tAI = car;
    car.reservedForEventTrigger = true;
    car.Navigation().predefinedPath.assign(carPredefinedPath.begin(), carPredefinedPath.end());
}

void KVEventTrigger::HandleTriggerEnter(Engine::Collider&) {
    if (!std::exchange(isTriggered, true))
        Trigger();
}

void KVEventTriggerFollowPath::SetCar(KVTrafficAI& car) {
    KVEventTrigger::SetCar(car);
    car.ignoreTrafficLight = true;
    if (disableCarUntilTriggeredByPlayer)
        car.SetEnabled(false);
}

// Does nothing for a car that was not held back, since it has been free to drive since SetCar.
void KVEventTriggerFollowPath::Trigger() {
    if (!tAI || !disableCarUntilTriggeredByPlayer)
        return;
    tAI->SetEnabled(true);
    tAI->reservedForEventTrigger = false;
    if (disableCarPlayerSensor)
        tAI->IgnorePlayerFor(playerSensorTempDisableTime);
}

void KVEventTriggerFollowPath::HandleUpdate() {
    if (!tAI)
        return;
    KVNavigation& nav = tAI->Navigation();
    const auto arrived = [&] {
        // At or beyond the end counts, so a car that skips the exact point between two updates is
        // still released.
        return nav.CurrentPoint().OnSameTrack(eventEndingPoint) && nav.CurrentPoint().point >= eventEndingPoint.point;
    };
    if (nav.IsPlaced() && !(endEventWithEndingPoint && arrived()))
        return;
    nav.predefinedPath.clear();
    tAI->ignoreTrafficLight = tAI->reservedForEventTrigger = false;
    // Dropping the reference ends the event; later updates return at once.
    tAI = nullptr;
}

void KVEventTriggerSuddenBrake::Trigger() {
    if (!manager || !startingPoint.IsSet())
        return;
    // An end on another track cannot be walked to by index, so then only the starting point is
    // checked.
    const int last = eventEndingPoint.OnSameTrack(startingPoint) ? eventEndingPoint.point : startingPoint.point;
    // The stretch ends with the road, whatever the points say.
    KVPointReference point = startingPoint;
    for (point.point = std::max(point.point, 0); point.point <= last && manager->Has(point); ++point.point)
        if (const auto& car = manager->Point(point).carwhoReserved)
            car->StopFor(stopTime);
}

}  // namespace QOR::ZEPHON
