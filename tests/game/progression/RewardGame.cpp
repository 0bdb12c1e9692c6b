/*
 * Runs a game with the reward add-on against balance tables written in code and a time server on
 * the loopback interface. The server part is built first, so its address is known when the prepare
 * step writes the time add-on's configuration. That step also encodes the tables into the balance
 * file that the game then loads. Construction and `Restart` both end in `BeginWithBalanceData`,
 * which waits for the tables, enters play and syncs the time. The remaining methods put spawn
 * groups and cars into the scene and read back boxes and events.
 */
#include "tests/game/progression/RewardGame.h"

#include "tests/game/progression/ProgressionGame.h"

#include "core/save/DataContainerFactory.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "core/save/serializer/MemoryStream.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Transform.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <fstream>

namespace Testing {

using namespace RozuVeviviv;
using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::Gameplay::Tweaks::Data;

namespace {

// Lets nested records be written as one expression. `T` must be named, as it cannot be deduced
// from a lambda, and `fill` runs before `Make` returns, so it may capture locals by reference.
template <class T>
std::shared_ptr<T> Make(const std::function<void(T&)>& fill) {
    auto record = MakeData<T>();
    fill(*record);
    return record;
}

// Writes the tables as a binary balance file, under the context and root name that `TweaksData`
// defines.
Engine::Bytes Encode(RewardGame::Tables& tables) {
    auto stream = std::make_shared<MemoryStream>();
    const auto writer = DataSerializerFactory::CreateWriter("BinaryStream", {{"stream", stream}});
    writer->CreateContext(TweaksData::CONTEXT);
    DataContainerFactory::Serialize(*writer, TweaksData::CONTEXT, TweaksData::SERIALIZATION_ROOT_NAME, tables);
    // `Close` returns an iterator, which is run to its end before the content is taken from the
    // stream.
    GameApp::ConsumeIterator(writer->Close());
    return stream->Content();
}

std::shared_ptr<Rewards::Group> MakeGroup(GroupType id, int quantity, int cooldown, std::vector<int> points) {
    return Make<Rewards::Group>([&](Rewards::Group& group) {
        group.Id = id;
        group.Quantity = quantity;
        group.CooldownSeconds = cooldown;
        group.MaxBoxProbability = 100;
        // `fill` runs once, so the captured parameter can be moved from.
        group.SpawnPoints = std::move(points);
        group.Boxes.push_back(Make<Rewards::FreeRoamBox>([](Rewards::FreeRoamBox& box) {
            box.Id = BoxFreeRoamType::BOX_001;
            // The only box has the whole of `MaxBoxProbability`, so no other outcome competes with
            // it.
            box.Probability = 100;
            box.VisualId = VisualType::ORANGE_BOX;
            box.TierReward.push_back(Make<Rewards::FreeRoamTierReward>([](Rewards::FreeRoamTierReward& tier) {
                tier.Quantity = 1;
                tier.MaxItemProbability = 100;
                // `quantity` is the amount of the currency here and hides the parameter of
                // `MakeGroup`, which counts boxes. The journey test relies on this tier giving the
                // 100 Soft.
                for (const auto& [type, quantity] :
                     {std::pair{ItemType::SOFT_CURRENCY, 100}, {ItemType::HARD_CURRENCY, 5}})
                    tier.RewardItems.push_back(Make<Rewards::RewardItem>([&](Rewards::RewardItem& item) {
                        item.Type = type;
                        item.Probability = 100;
                        item.Quantity = quantity;
                    }));
            }));
            // The second tier draws its one entry, so that the box holds both currencies.
            box.TierReward.push_back(Make<Rewards::FreeRoamTierReward>([](Rewards::FreeRoamTierReward& tier) {
                tier.Quantity = 1;
                tier.MaxItemProbability = 100;
                tier.RewardItems.push_back(Make<Rewards::RewardItem>([](Rewards::RewardItem& item) {
                    item.Type = ItemType::HARD_CURRENCY;
                    item.Probability = 100;
                    item.Quantity = 5;
                }));
            }));
        }));
    });
}

}  // namespace

// Replaces the contents of each table it touches instead of adding to them, so it gives the same
// result on tables that already hold data.
void WriteDefaultTables(RewardGame::Tables& tables) {
    // Tests reach the clusters by index, so their order matters. Both groups are `GROUP_001`: the
    // id tells groups apart only within a cluster.
    tables.RewardClusters = {
        Make<Rewards::Cluster>([](Rewards::Cluster& cluster) {
            cluster.Id = ClusterType::CLUSTER_INITIAL;
            cluster.Groups = {MakeGroup(GroupType::GROUP_001, 2, 0, {1, 2, 3})};
        }),
        Make<Rewards::Cluster>([](Rewards::Cluster& cluster) {
            cluster.Id = ClusterType::CLUSTER_001;
            cluster.Groups = {MakeGroup(GroupType::GROUP_001, 3, 600, {4, 5, 6, 7})};
        }),
    };
    tables.BoxOpeningTimes = {Make<Rewards::BoxOpeningTime>([](Rewards::BoxOpeningTime& times) {
        times.Id = BoxFreeRoamType::BOX_001;
        times.Cycles = {Make<Rewards::CycleData>([](Rewards::CycleData& cycle) {
            cycle.Cycle = 1;
            cycle.Timer = 3600;
        })};
    })};
    tables.Time2HardCurrencyConversions.Clear();
    // A price holds from its number of seconds upward: 600 s cost 8, 599 s cost 2.
    for (const auto& [seconds, price] : {std::pair{3600, 20u}, {600, 8u}, {0, 2u}})
        tables.Time2HardCurrencyConversions.Add(seconds, price);
    tables.VideoAdsSkipTimers.clear();
    // The skip goes by the time still pending: 1800 s or more lose 900, 1799 s lose 300.
    for (const auto& [pending, skip] : {std::pair{0, 300}, {1800, 900}})
        tables.VideoAdsSkipTimers.push_back(Make<Rewards::VideoAdsSkipTimer>([&](Rewards::VideoAdsSkipTimer& timer) {
            timer.PendingSeconds = pending;
            timer.ViewAdWillSkipSeconds = skip;
        }));
    tables.MaxDailyVideoLimit = 5;
    // 24 hours of 3600 s.
    tables.MaxDailyVideoLimitCooldownTimer = 86400;
    tables.Blueprint2CarId.Clear();
    tables.Blueprint2CarId.Add(static_cast<int>(ItemType::BLUEPRINT_0001), static_cast<int>(CarType::SC01_MAXI5));
    tables.GachaBoxes = {Make<Gachas::GachaBox>([](Gachas::GachaBox& gacha) {
        gacha.Id = BoxGachaType::PREMIUM_REGULAR;
        gacha.VisualId = VisualType::PURPLE_BOX;
        gacha.CurrencyType = ItemType::HARD_CURRENCY;
        gacha.Price = 30;
        // Three draws from a single entry of 2 give 6 blueprints for one price.
        gacha.TierReward = {Make<Gachas::GachaTierReward>([](Gachas::GachaTierReward& tier) {
            tier.Quantity = 3;
            tier.MaxItemProbability = 100;
            tier.RewardItems = {Make<Gachas::RewardItem>([](Gachas::RewardItem& item) {
                item.Type = ItemType::BLUEPRINT_0001;
                item.Probability = 100;
                item.Quantity = 2;
            })};
        })};
    })};
}

// The server is the last member, so the clock, lag and silence that the handler reads exist before
// it can be called, and go away after it.
RewardGameServer::RewardGameServer()
    : m_timeServer([this](const std::string&) {
          // Read once into a local, so that the check and the use see the same pointer even if the
          // destructor clears the member in between.
          const Engine::Clock* clock = m_serverClock;
          if (m_serverSilent || !clock)
              return std::string("HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\n\r\n");
          // The cast drops fractions, so a lag of 2.9 s counts as 2; the `Date` header has whole
          // seconds only.
          const auto now = clock->UtcNow() - std::chrono::seconds(static_cast<long>(m_serverLag));
          // A 204 has no body, which leaves the `Date` header as the source of the time.
          return fmt::format(
              "HTTP/1.1 204 No Content\r\nDate: {:%a, %d %b %Y %H:%M:%S} GMT\r\nConnection: close\r\n\r\n",
              fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
      }) {}

// `change` is captured by value because the prepare step runs again at each restart, long after
// this parameter is gone.
RewardGame::RewardGame(std::function<void(Tables&)> change)
    : RewardGame("test/tweaks", [change](TestWorld& world) {
          // The factories have to be filled before `Encode` asks them for a writer by name.
          DataSerializerFactory::RegisterAll();
          DataContainerFactory::RegisterAll();
          auto tables = MakeData<Tables>();
          WriteDefaultTables(*tables);
          if (change)
              change(*tables);
          // The document below refers to this file without its extension.
          world.AddFile("test/balance.dat", Encode(*tables));
          world.AddDocument("test/tweaks", "{class: TweaksBackendAddonConfig, TweaksDataClassName: "
                                           "QOR.ZEPHON.ZEPHONTweaksData, TweaksData: test/balance}");
      }) {}

RewardGame::RewardGame(GameBalance) : RewardGame("addons/balance", {}) {}

// The lambda may use `this` while `TestGame` is still being built, because it touches only members
// of `RewardGameServer`, the first base and already complete.
RewardGame::RewardGame(std::string balance, std::function<void(TestWorld&)> prepare)
    : TestGame({.addons = {"test/time", balance, "addons/analytics#EventsBackend", "addons/analytics#Events",
                           "addons/ads#Backend", "addons/ads#Ads", "addons/rewards"},
                .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                           {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
                .prepare =
                    [this, prepare](TestWorld& world) {
                        m_serverClock = &GetClock();
                        if (prepare)
                            prepare(world);
                        world.Instantiate("from: standins/analytics");
                        // The address is known only at run time, so the document is formatted
                        // here; doubled braces stand for single ones.
                        world.AddDocument("test/time",
                                          fmt::format("{{class: TimeManagerBackendAddonConfig, AutoSyncTime: true, "
                                                      "AutoTickTime: true, ServerList: [{{URL: '{}'}}]}}",
                                                      m_timeServer.Url()));
                    },
                .stage = Stage::Created}) {
    BeginWithBalanceData();
}

RewardGame::~RewardGame() {
    // Quits while the server and its clock are still there. The server outlives the `TestGame`
    // part, so the pointer is then cleared and a late request gets a 503 instead of reaching a
    // clock that may be gone.
    Quit();
    m_serverClock = nullptr;
}

RewardGame& RewardGame::Restart(const std::function<void()>& beforeGame) {
    TestGame::Restart(Stage::Created);
    // The last chance to change files or settings before the add-ons come up and the save is
    // loaded.
    if (beforeGame)
        beforeGame();
    BeginWithBalanceData();
    return *this;
}

void RewardGame::BeginWithBalanceData() {
    PlayOnceTheBalanceIsIn(*this);
    SyncTime();
}

void RewardGame::SyncTime() {
    // The delay comes from a default configuration, which matches the game's because `test/time`
    // does not set it.
    Run(TimeManagerBackendAddonConfig{}.CheckDelayInSeconds + 0.1);
    EventLog listener;
    bool answered = false;
    // With a silent server no update can come, so any event counts as the answer.
    Time().Config().OnTimeReceivedEvent.AddListener(
        &listener, [&](bool updated, Engine::DateTime) { answered = answered || updated || m_serverSilent; });
    Time().RequestServerTime();
    // A request that is over also ends the wait, even without an update. It throws only when
    // `RunUntil` gives up with the request still open.
    if (!World().RunUntil([&] { return answered || !Time().RequestInProgess(); }))
        throw std::runtime_error("the time server did not answer");
    Run(0.1);
}

std::vector<nlohmann::json> RewardGame::Events(std::string_view name) const {
    std::vector<nlohmann::json> events;
    std::ifstream file(PathOf("analytics.jsonl"));
    for (std::string line; std::getline(file, line);)
        if (const auto record = nlohmann::json::parse(line); record.value("event", "") == name)
            events.push_back(record["properties"]);
    return events;
}

RewardBackendAddon& RewardGame::Addon() const {
    return *FindAddon<RewardBackendAddon>();
}

// Fetched anew on each call; a reference from before a `Restart` must not be used after it.
RewardAddonUserData& RewardGame::Rewards() const {
    return *Engine::Ref(Addon().GetUserData().get());
}

TimeManagerBackendAddon& RewardGame::Time() const {
    return *FindAddon<TimeManagerBackendAddon>();
}

// Puts point `id` at x = 20 * `id`, so point 7 lies at 140. `DriveInto` uses the same spacing, and
// the two have to change together.
SpawnPointGroup& RewardGame::AddGroup(std::initializer_list<int> ids) {
    std::string points;
    for (const int id : ids)
        points += fmt::format("{{Id: {}, Position: [{}, 0, 0]}}, ", id, 20 * id);
    return *World()
                .Instantiate(fmt::format("components: {{SpawnPointGroup: {{SpawnPoints: [{}]}}}}", points))
                .GetComponent<SpawnPointGroup>();
}

// The car appears right on the point instead of travelling there. At 1.8 wide it cannot reach a
// neighbour 20 away. Only the group's x is added, so the group has to sit at 0 on the other axes.
void RewardGame::DriveInto(const SpawnPointGroup& group, int point, std::string_view tag) {
    Engine::SceneObject& car = World().Instantiate(
        fmt::format("{{tag: {}, layer: Player, position: [{}, 0.6, 0], components: {{Rigidbody: {{isKinematic: true}}, "
                    "BoxCollider: {{size: [1.8, 1, 4.4]}}}}}}",
                    tag, group.GetTransform().Position().x + 20.f * static_cast<float>(point)));
    // Gives the physics time to report the contact before the car goes; the second run lets the
    // removal take effect.
    Run(0.2);
    Engine::Destroy(car);
    Run(0.1);
}

std::vector<int> RewardGame::BoxesLyingIn(const SpawnPointGroup& group) const {
    std::vector<int> ids;
    // A spawn point stays in the group after its box is taken, so those without an item are left
    // out.
    for (const auto& box : group.GetComponentsInChildren<RewardSpawnPoint>())
        if (box->GetRewardItem())
            ids.push_back(box->Id());
    std::ranges::sort(ids);
    return ids;
}

}  // namespace Testing
