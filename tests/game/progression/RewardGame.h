#pragma once

#include "game/progression/balance/ZEPHONTweaksData.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "standins/time/LoopbackHttpServer.h"
#include "tests/fixtures/TestGame.h"

#include <nlohmann/json.hpp>

#include <atomic>

namespace Testing {

/// The time server of a `RewardGame`, which has to be there before the game starts.
class RewardGameServer {
protected:
    RewardGameServer();

    std::atomic<const Engine::Clock*> m_serverClock = nullptr;
    std::atomic<double> m_serverLag = 0.;
    std::atomic<bool> m_serverSilent = false;
    Standins::LoopbackHttpServer m_timeServer;
};

/// A game with the real reward add-on, ads on their stand-in and balance tables that the test writes, on a time
/// server of its own whose clock can lag behind the device's or fall silent:
///
///  - cluster 0 puts 2 boxes at points 1-3 once; cluster 1, group 1 keeps 3 boxes at points 4-7, 600 s apart;
///  - box 1 is orange, opens in 3600 s and holds 100 Soft and 5 Hard;
///  - a pending hour costs 20 Hard, 10 minutes 8, less 2; a video skips 300 s, or 900 s of 30 minutes or more;
///  - 5 videos a day; the premium gacha sells 3 times 2 blueprints of the first car for 30 Hard.
class RewardGame : private RewardGameServer, public TestGame {
public:
    using Tables = QOR::ZEPHON::ZEPHONTweaksData;

    /// `change` edits the tables above; it runs at every start.
    explicit RewardGame(std::function<void(Tables&)> change = {});
    /// On the game's own balance data instead.
    struct GameBalance {};
    explicit RewardGame(GameBalance);
    ~RewardGame();

    /// Like `TestGame::Restart`, but the game begins once the balance data is in, after `beforeGame`.
    RewardGame& Restart(const std::function<void()>& beforeGame = {});

    /// How far the server's clock is behind the device's.
    void SetServerLag(double seconds) { m_serverLag = seconds; }
    /// The server answers nothing useful, as for a game without a network.
    void SetServerSilent(bool silent) { m_serverSilent = silent; }
    /// Asks the server at once, and lets the answer arrive.
    void SyncTime();

    RozuVeviviv::RewardBackendAddon& Addon() const;
    RozuVeviviv::RewardAddonUserData& Rewards() const;
    RozuVeviviv::TimeManagerBackendAddon& Time() const;
    /// The properties of the analytics events of that name, in the order sent.
    std::vector<nlohmann::json> Events(std::string_view name) const;
    std::uint32_t Amount(const std::string& currency) const { return Wallet().GetQuantityOfCurrency(currency); }

    /// The scene's spawn points, in a group at the origin; the add-on places boxes there.
    RozuVeviviv::SpawnPointGroup& AddGroup(std::initializer_list<int> ids);
    /// A kinematic car tagged "Player" that drives into the box at `point`, or through where it would be.
    void DriveInto(const RozuVeviviv::SpawnPointGroup& group, int point, std::string_view tag = "Player");
    /// The placed box objects of the group that still hold a box.
    std::vector<int> BoxesLyingIn(const RozuVeviviv::SpawnPointGroup& group) const;

private:
    RewardGame(std::string balance, std::function<void(TestWorld&)> prepare);
    void BeginWithBalanceData();
};

/// The tables of `RewardGame`, for a test that wants to look at them.
void WriteDefaultTables(RewardGame::Tables& tables);

}  // namespace Testing
