/*
 * Keeps a pool of traffic cars and moves them between a parking position and the lanes around a
 * pivot. InitializeMe builds the pool once and starts a scan, which proposes lane points from then
 * on. Each refresh parks cars that are too far away or have given up, then tries to place one
 * parked car on a proposed point. The two car lists share their indexes, and a true entry in
 * trafficCarsFarIndexes marks a parked car. Points of the network become world positions by adding
 * globalPointOffset, so every comparison has to keep the two apart.
 */
#include "game/driving/traffic/KVTrafficSpawner.h"

#include "engine/physics/Collider.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Service.h"
#include "engine/runtime/Time.h"
#include "game/driving/traffic/KVEventTrigger.h"
#include "game/driving/traffic/SpawnPointScan.h"
#include "game/driving/traffic/TrafficRandom.h"

namespace QOR::ZEPHON {

using namespace Engine;

bool KVTrafficVolume::Contains(const Vec3& point) const {
    const auto volume = GetComponent<Collider>();
    // The test uses the collider's bounds, not its exact shape, and a volume without a collider
    // contains nothing.
    return volume && volume->WorldBounds().Contains(point);
}

void KVTrafficVolume::HandleTriggerExit(Collider& other) {
    // TryPlace enters a car in this list, and driving out makes room for another one.
    if (other.GetSceneObject().GetLayer() == LayerNamed("Traffic Cars"))
        std::erase(carsOnThisSection, other.GetComponentInParent<KVTrafficAI>());
}

void TrafficComunicationEvents::LaunchOnTrafficContainerCreated(SceneObject& container) {
    Service<TrafficComunicationEvents>().OnTrafficContainerCreated.Raise(container);
}

KVTrafficSpawner::KVTrafficSpawner() = default;
KVTrafficSpawner::~KVTrafficSpawner() = default;

float KVTrafficSpawner::RespawnUpSideDownTime() {
    // Cars ask here how long they may lie overturned, and 2 seconds apply while no spawner has
    // registered itself.
    const auto& spawner = Service<TrafficComunicationEvents>().mainInstance;
    return spawner ? spawner->respawnUpSideDownTime : 2.f;
}

void KVTrafficSpawner::HandleEnabled() {
    // An existing scan means that the pool is already built, so only the scan has to resume.
    if (m_scan)
        StartScan();
    else if (initializeOnStart)
        InitializeMe();
}

void KVTrafficSpawner::HandleDisabled() {
    if (m_scan)
        m_scan->StopThread();
}

void KVTrafficSpawner::InitializeMe() {
    // The flag is set only once a network with points and some templates are found, so a call that
    // came too early can be repeated.
    if (m_initialized || !IsEnabled())
        return;
    manager = KVMainManager::Resolve(manager);
    const auto templates = ChooseTemplates();
    if (!manager || templates.empty() ||
        std::ranges::all_of(manager->lanes, [](const KVLaneInfo& lane) { return lane.points.empty(); }))
        return;
    m_initialized = true;
    Service<TrafficComunicationEvents>().mainInstance = this;

    trafficVolumes = FindAll<KVTrafficVolume>();
    otherSpawners = FindAll<KVTrafficSpawner>();
    std::erase(otherSpawners, this);
    for (const Ref<KVEventTrigger>& trigger : FindAll<KVEventTrigger>()) {
        trigger->InitializeMe();
        // These triggers wait in a queue that PlaceInitially empties while the pool is being
        // filled, so it has to be complete before the first AddToPool.
        if (trigger->spawnCarOnStartingPoint && !trigger->tAI)
            eventTriggers.push_back(trigger);
    }

    // Under the network, which stands still and belongs to the scene that the cars are to end with.
    SceneObject& container = SceneObject::Create("TrafficCarsContainer", &manager->GetTransform());
    for (const auto& source : templates)
        AddToPool(*source, container.GetTransform());

    m_scan = std::make_unique<SpawnPointScan>(manager->lanes);
    // The scan works on the manager's lanes and must not outlive them. Once it is dropped,
    // HandleUpdate does nothing more, and enabling the spawner again does not bring it back.
    manager->OnClosing.AddListener(this, &KVTrafficSpawner::DropScan);
    StartScan();
    TrafficComunicationEvents::LaunchOnTrafficContainerCreated(container);
}

// If fewer cars are wanted than there are kinds, the pool gets one of each kind. Otherwise each
// kind comes as often as its frequency says and random picks fill the rest. With two kinds of
// frequency 3 and 1 and 10 cars wanted, four are given and six picked. With 3 wanted the pool
// still grows to 6, the kinds plus the frequencies.
std::vector<std::shared_ptr<Template>> KVTrafficSpawner::ChooseTemplates() const {
    std::vector<std::shared_ptr<Template>> kinds;
    std::vector<std::shared_ptr<Template>> chosen;
    for (const KVSpawnVehicles& entry : cars) {
        if (!entry.cars)
            continue;
        kinds.push_back(entry.cars);
        chosen.insert(chosen.end(), static_cast<std::size_t>(std::max(0, entry.frequency)), entry.cars);
    }
    const auto wanted = static_cast<std::size_t>(std::max({0, totalAmountOfCars, amount}));
    if (kinds.empty() || wanted < kinds.size())
        return kinds;
    for (const std::size_t size = std::max(wanted, kinds.size() + chosen.size()); chosen.size() < size;)
        chosen.push_back(TrafficRandom().Pick(kinds));
    return chosen;
}

void KVTrafficSpawner::AddToPool(Template& source, Transform& container) {
    SceneObject& object = source.Instantiate(&container);
    const auto car = object.GetComponent<KVTrafficAI>();
    if (!car || !object.GetComponent<KVNavigation>())
        return Destroy(object);
    trafficCars.push_back(car);
    trafficCarsFarIndexes.push_back(true);
    // The car starts out parked, so it stays ready for AddCar if it is not placed now.
    Park(trafficCars.size() - 1);
    if (ActiveCars() < amount)
        PlaceInitially(trafficCars.size() - 1);
}

void KVTrafficSpawner::PlaceInitially(std::size_t car) {
    if (!eventTriggers.empty()) {
        const Ref<KVEventTrigger> trigger = eventTriggers.front();
        // The trigger leaves the queue before the attempt, so each gets one try here.
        eventTriggers.pop_front();
        if (TryPlace(car, trigger->startingPoint))
            trigger->SetCar(*trafficCars[car]);
        return;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int lane = TrafficRandom().Range(0, static_cast<int>(manager->lanes.size()));
        const auto points = static_cast<int>(manager->Lane(lane).points.size());
        if (points == 0)
            continue;
        const KVPointReference first{lane, -1, TrafficRandom().Range(0, points - 1)};
        // The ring's centre already has the offset taken off, so it can be compared with a bare
        // network point.
        if (glm::distance(manager->Point(first).point, Ring().centre) >= initialNotSpawningRadius &&
            TryPlace(car, first))
            return;
    }
}

void KVTrafficSpawner::StartScan() {
    // The ring is set first so that the thread has one from its start.
    m_scan->SetRing(Ring());
    // On a virtual clock a thread's timing would keep a run from repeating.
    if (!disableMultiThreading && std::thread::hardware_concurrency() >= 2 && !Time::GetClock().IsVirtual())
        m_scan->StartThread();
}

void KVTrafficSpawner::DropScan() {
    m_scan.reset();
}

bool KVTrafficSpawner::ScansOnThread() const {
    return m_scan && m_scan->HasThread();
}

void KVTrafficSpawner::HandleUpdate() {
    constexpr float RefreshRate = 0.2f;
    if (!m_scan)
        return;
    if (!m_scan->HasThread())
        m_scan->CheckNearLanes();
    if (Time::GameTime() >= m_nextRefresh) {
        m_nextRefresh = Time::GameTime() + std::max(RefreshRate, refreshTime);
        Refresh();
    }
}

void KVTrafficSpawner::Refresh() {
    // Parking comes before adding, so a car that is parked in this refresh can be placed again at
    // once.
    m_scan->SetRing(Ring());
    CheckFarCars();
    AddCar();
}

void KVTrafficSpawner::CheckFarCars() {
    // The check goes on where the last one stopped, and parked cars use up a turn too. With 12
    // cars and a limit of 4 it covers indexes 0 to 4, then 5 to 9, then 10 and 11, and starts
    // over.
    for (int checked = 0; checked <= carsCheckedPerFrame && currentFarCar < trafficCars.size(); ++checked) {
        const std::size_t index = currentFarCar++;
        if (trafficCarsFarIndexes[index] || !trafficCars[index])
            continue;
        KVTrafficAI& car = *trafficCars[index];
        car.Navigation().pointOffset = globalPointOffset;
        if (ShouldPark(car))
            Park(index);
        else
            UpdateRange(car);
    }
    if (currentFarCar >= trafficCars.size())
        currentFarCar = 0;
}

bool KVTrafficSpawner::ShouldPark(const KVTrafficAI& car) const {
    if (car.reservedForEventTrigger)
        return false;
    // A car switches its own object off at the end of the road, and this is where it returns to
    // the pool. The forced respawn covers long stalls as well as overturned cars.
    if (!car.GetSceneObject().IsActiveSelf() || (respawnIfUpSideDown && car.forcedRespawn))
        return true;
    const Vec3 position = car.GetTransform().Position();
    return glm::distance(position, GetTransform().Position()) > despawnDistance && !InAnotherRing(position);
}

void KVTrafficSpawner::Park(std::size_t car) {
    KVTrafficAI& parked = *trafficCars[car];
    trafficCarsFarIndexes[car] = true;
    // Points that stayed reserved would block the road for a car that is no longer there. For the
    // same reason the car is struck from the volumes below, without waiting for a trigger exit.
    parked.Navigation().UnreserveAll();
    parked.Enable(false);
    parked.GetTransform().SetPosition(unusedCarsPosition);
    for (const Ref<KVTrafficVolume>& volume : trafficVolumes)
        if (volume)
            std::erase(volume->carsOnThisSection, &parked);
}

// This runs on placing and on every check that does not park the car, so listeners hear the events
// even when the range has not changed.
void KVTrafficSpawner::UpdateRange(KVTrafficAI& car) const {
    if (glm::distance(car.GetTransform().Position(), GetTransform().Position()) < closerRange) {
        car.OnCloserRange.Raise();
        car.OnCloserRangeMethod();
    } else {
        car.OnFarRange.Raise();
        car.OnFarRangeMethod();
    }
}

void KVTrafficSpawner::AddCar() {
    // Many candidates are stale or too near a junction, and with a single try the streets would empty at speed.
    constexpr int Tries = 6;
    if (ActiveCars() >= amount || totalFarCars() == 0)
        return;
    for (int attempt = 0; attempt < Tries; ++attempt) {
        const KVPointReference first =
            m_scan->Candidate(static_cast<std::size_t>(TrafficRandom().Range(0, int{SpawnPointScan::Candidates})));
        const Vec3 point = manager->Point(first).point;
        // The ring may have moved since the scan chose the point. The own ring takes network
        // coordinates, while InAnotherRing expects a world position.
        if (!Ring().Contains(point) || InAnotherRing(point + globalPointOffset))
            continue;
        // A random start varies the cars, and wrapping round still offers the point to the whole
        // pool. With 5 cars and a start of 3 the order is 3, 4, 0, 1, 2.
        const auto start = static_cast<std::size_t>(TrafficRandom().Range(0, static_cast<int>(trafficCars.size())));
        for (std::size_t i = 0; i < trafficCars.size(); ++i) {
            const std::size_t car = (start + i) % trafficCars.size();
            if (trafficCarsFarIndexes[car] && trafficCars[car] && TryPlace(car, first))
                return;
        }
    }
}

bool KVTrafficSpawner::TryPlace(std::size_t car, const KVPointReference& first) {
    KVTrafficAI& placed = *trafficCars[car];
    const KVLaneInfo& lane = manager->Lane(first.lane);
    // A car 4.5 metres long needs 1.5 times 7.5, or 11.25 metres of free road.
    const std::optional<int> count = FreeStretch(first, 1.5f * (placed.carDepth + 3.f));
    // A density of 0.5 gives a limit of 50, and the lane refuses cars only above it.
    if (!count || (lane.vehicleType & MaskOf(placed.myVehicleType)) == 0 ||
        lane.totalOcupation > RoundToInt(lane.trafficDensity * 100.f))
        return false;

    const Vec3 position = manager->Point(first).point + globalPointOffset;
    const auto isNear = [&position](const KVTransformSpawningCheck& check) {
        return check.transform && glm::distance(check.transform->Position(), position) < check.initialNotSpawningRadius;
    };
    if (std::ranges::any_of(transformSpawningCheck, isNear))
        return false;
    // Only the first volume that contains the position counts. This is the last check because it
    // also enters the car, and a refusal after that would leave a parked car on the list.
    const auto volume =
        std::ranges::find_if(trafficVolumes, [&position](const auto& v) { return v && v->Contains(position); });
    if (volume != trafficVolumes.end()) {
        if (std::ssize((*volume)->carsOnThisSection) >= (*volume)->maxAllowedCars)
            return false;
        (*volume)->carsOnThisSection.emplace_back(placed);
    }

    trafficCarsFarIndexes[car] = false;
    placed.Navigation().pointOffset = globalPointOffset;
    placed.Navigation().Place(*manager, first, *count, respawnAltitude);
    placed.Enable(true);
    UpdateRange(placed);
    return true;
}

/// How many points from `first` on make up `length` metres, if all of them are free.
std::optional<int> KVTrafficSpawner::FreeStretch(const KVPointReference& first, float length) const {
    int count = 0;
    for (const KVPoints& point : std::span{manager->Track(first)}.subspan(static_cast<std::size_t>(first.point))) {
        if (point.reservationID != 0 || point.roadBlockAhead > 0)
            break;
        ++count;
        // The length is tested after counting, so the point at the far end is included. For 11.25
        // metres and points 5 metres apart the result is 4. A taken point or the end of the track
        // before that gives no result.
        if (length <= 0.f)
            return count;
        length -= point.distanceToNextPoint;
    }
    return std::nullopt;
}

SpawnRing KVTrafficSpawner::Ring() const {
    const Transform& pivot = myPositionSpawnerPivot ? *myPositionSpawnerPivot : GetTransform();
    // With a maxDistance of 100 and an offset of 20 the ring reaches from 80 to 120 metres, so new
    // cars appear neither close by nor far off.
    return {pivot.Position() - globalPointOffset, maxDistance - offset, maxDistance + offset};
}

bool KVTrafficSpawner::InAnotherRing(const Vec3& position) const {
    return std::ranges::any_of(otherSpawners, [&position](const Ref<KVTrafficSpawner>& other) {
        // Each spawner has its own offset, so the other one's is taken off before its ring is
        // asked.
        return other && other->Ring().Contains(position - other->globalPointOffset);
    });
}

}  // namespace QOR::ZEPHON
