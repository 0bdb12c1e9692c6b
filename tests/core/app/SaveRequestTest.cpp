/*
 * Checks that saving and loading lose nothing when requests overlap, the disk fails, files are
 * damaged or the game quits midway. Most tests change the wallet's soft currency, save, and
 * compare the balance after a restart, which reads it back from disk. The game's save and the
 * application data are separate files, so several tests damage one and check that the other
 * survives. Requests are carried out over later frames, and a test has to let the game run, settle
 * or quit before it looks at the result.
 */
#include "core/addons/Addon.h"
#include "core/save/DataContainerFactory.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "tests/fixtures/SaveEdits.h"
#include "tests/fixtures/TestGame.h"

#include <cstring>

namespace SaveRequestTest {

using namespace RozuVeviviv;
using namespace Testing;
using testing::ElementsAre;
using enum TestGame::Stage;

constexpr char SAVE[] = "ZEPHON.dat";
constexpr char APP_DATA[] = "ZEPHONAppData.dat";

/// The same classes as a later release of the game would write them.
struct FutureUser : TestUser {
    // Shares its stored name with PresentUser and differs only in the last number, so each class
    // finds the other's data under its own name.
    static void DeclareData(DataClass<FutureUser>& saved) { saved.Extends<TestUser>("Evolving User", 0, 1); }
};
struct PresentUser : TestUser {
    static void DeclareData(DataClass<PresentUser>& saved) { saved.Extends<TestUser>("Evolving User", 0, 0); }
};
struct FutureAppData : SaveGameAppData {
    static void DeclareData(DataClass<FutureAppData>& saved) { saved.Extends<SaveGameAppData>("Evolving App", 0, 1); }
};
struct PresentAppData : SaveGameAppData {
    static void DeclareData(DataClass<PresentAppData>& saved) { saved.Extends<SaveGameAppData>("Evolving App", 0, 0); }
};

// Makes the settings of a game that uses the given classes. They are chosen by name, so they also
// have to be registered with the world before the game looks them up.
template <class User, class Data>
TestGame::Settings Release() {
    return {.fields = {{"UserDataClassName", Engine::FullClassName(typeid(User))},
                       {"AppDataClassName", Engine::FullClassName(typeid(Data))}},
            .prepare = [](TestWorld& world) { world.Types().Add<User, Data>(); }};
}

struct RefusingLoader : LegacySaveGameLoader {
    bool DeserializeLegacy() override { return false; }
};

std::uint32_t Soft(TestGame& game) {
    return game.Wallet().GetQuantityOfCurrency("Soft");
}

// A failed ASSERT leaves only this function, and the test that called it goes on.
void EarnAndSave(TestGame& game, std::uint32_t amount) {
    game.Wallet().EarnOfCurrency("Soft", amount);
    ASSERT_TRUE(game.Save());
}

std::string Read(const Engine::Path& path) {
    return Engine::FileSystem().ReadAllText(path);
}
void Write(const Engine::Path& path, std::string_view text) {
    Engine::FileSystem().Write(path, Engine::AsBytes(text));
}

void WatchRequests(EventLog& log, GameApp& app) {
    log.Watch("new", app.OnGameNewEvent);
    log.Watch("loaded", app.OnGameLoadedEvent);
    log.Watch("saved", app.OnGameSavedEvent);
    log.Watch("update", app.OnNeed2UpdateAppEvent);
}

TEST(SaveRequest, ANewGameIsSavedAndComesBackAsItWas) {
    TestGame game{{.stage = Ready}};
    EXPECT_FALSE(game.App().CanLoadGame());
    EventLog log;
    WatchRequests(log, game.App());
    game.RunTo(Playing);
    // The new game is written before it is announced.
    EXPECT_THAT(log.Take(), ElementsAre("saved True", "new"));
    EXPECT_TRUE(game.User().IsNew);

    const ShortGuid user = game.User().Id;
    const std::string installation = game.App().InstallID();
    game.User().GetCurrentSlot<TestSlot>()->scores = {3, 1, 4};
    EarnAndSave(game, 1000);

    game.Restart();
    EXPECT_EQ(Soft(game), 1000u);
    EXPECT_EQ(game.User().Id, user);
    EXPECT_EQ(game.App().InstallID(), installation);
    EXPECT_EQ(installation.size(), 36u);
    EXPECT_FALSE(game.User().IsNew);
    // The count belongs to the user object loaded by the restart, so one means that its hook ran
    // exactly once.
    EXPECT_EQ(game.User().postLoads, 1);
    EXPECT_EQ(game.User().NumSlots(), 1);
    EXPECT_THAT(game.User().GetCurrentSlot<TestSlot>()->scores, ElementsAre(3, 1, 4));
}

TEST(SaveRequest, AFailureOfAnyFileOperationLeavesTheOldOrTheNewGame) {
    TestGame game;
    // This first save only counts the file operations that one save takes. The check for at least
    // eight keeps the loop below from passing with next to nothing tried.
    const std::size_t before = game.Files().Operations().size();
    game.Save();
    const int operations = static_cast<int>(game.Files().Operations().size() - before);
    ASSERT_GE(operations, 8);

    for (int failing = 0; failing < operations; ++failing) {
        // The balance is read anew each round, since some failures still let the new amount
        // through.
        const std::uint32_t old = Soft(game);
        game.Wallet().EarnOfCurrency("Soft", 5);
        game.Files().FailOperation(failing);
        const bool saved = game.Save();
        const std::uint32_t soft = Soft(game.Restart());
        // The old amount is acceptable only if the save reported its failure. The new amount is
        // acceptable either way, as a late failure may come after the data is in place.
        EXPECT_TRUE(soft == old + 5 || (soft == old && !saved)) << "operation " << failing;
    }
}

TEST(SaveRequest, OneSaveAndOneLoadCanWaitTheirTurn) {
    TestGame game;
    EventLog log;
    WatchRequests(log, game.App());
    EXPECT_TRUE(game.App().RequestSaveGame());
    EXPECT_TRUE(game.App().RequestSaveGame());
    // One save is taken up and one waits, so a third is turned away. Loads have a place of their
    // own, which the second load finds taken.
    EXPECT_FALSE(game.App().RequestSaveGame());
    EXPECT_TRUE(game.App().RequestLoadGame());
    EXPECT_FALSE(game.App().RequestLoadGame());

    game.Run(0.9);
    EXPECT_THAT(log.Take(), ElementsAre()) << "the worker rests after each step";
    game.Settle();
    EXPECT_THAT(log.Take(), ElementsAre("saved True", "saved True", "loaded True"));
}

TEST(SaveRequest, WhatIsSavedIsTheGameAtTheEndOfTheFrameOfTheRequest) {
    TestGame game;
    game.App().RequestSaveGame();
    // Earned after the request but within the same frame, so it has to be part of the save.
    game.Wallet().EarnOfCurrency("Soft", 1);
    game.World().Step();
    // The worker is running by now, and must not be looking at the wallet.
    for (int change = 0; change < 1000; ++change) {
        game.Wallet().AddNewCurrencyType(std::to_string(change));
        game.Wallet().EarnOfCurrency("Soft", 10);
    }
    game.Settle();
    // Only the 1 from the frame of the request may come back. Any of the later currencies or
    // earnings in the file would mean that the worker read live data.
    EXPECT_EQ(Soft(game.Restart()), 1u);
    EXPECT_FALSE(game.Wallet().HasCurrencyType("0"));
}

TEST(SaveRequest, QuittingFinishesEverySaveThatWasRequested) {
    TestGame game;
    // The gaps put the quit at different points of a save: before it starts, just after, and
    // further on.
    for (const int frames : {0, 1, 45, 75}) {
        for (const int requests : {1, 2, 3}) {
            // With three requests in one frame the third is turned away, yet its earnings have to
            // be kept, so three more are expected in that case too.
            const std::uint32_t expected = Soft(game) + requests;
            for (int request = 0; request < requests; ++request) {
                game.Wallet().EarnOfCurrency("Soft", 1);
                game.App().RequestSaveGame();
                game.World().Step(frames);
            }
            EXPECT_EQ(Soft(game.Restart()), expected) << requests << " requests, " << frames << " frames apart";
        }
    }
}

/// Holds back what it has earned until its scene is taken away, as a car on the road does with its distance.
struct EarnsOnLeaving : Engine::Component {
    // The shared pointer keeps the wallet alive while the scene is being taken down.
    std::shared_ptr<UserWallet> wallet;
    void HandleDisabled() override {
        wallet->EarnOfCurrency("Soft", 7);
        RozuVeviviv::RequestSaveGame();
    }
};

TEST(SaveRequest, WhatAScenesObjectHandsInAsTheGameQuitsIsWritten) {
    for (const bool busy : {false, true}) {
        TestGame game;
        const std::uint32_t expected = Soft(game) + 7;
        Engine::SceneObject::Create("Car").AddComponent<EarnsOnLeaving>().wallet = game.User().Wallet;
        // A save already under way began without the 7, so a second one has to follow it before
        // the game is gone.
        if (busy)
            game.App().RequestSaveGame();
        EXPECT_EQ(Soft(game.Restart()), expected) << (busy ? "behind a save under way" : "alone");
    }
}

TEST(SaveRequest, ASaveThatFailedIsTriedAgainUntilItIsWritten) {
    const struct {
        const char* when;
        std::function<void(TestGame&)> after;
    } ways[] = {
        {"with the next request", [](TestGame& game) { EXPECT_TRUE(game.Save()); }},
        {"after a while", [](TestGame& game) { game.Run(GameApp::SAVE_RETRY_SECONDS); }},
        {"at quit", nullptr},
    };
    for (const std::errc cause : {std::errc::io_error, std::errc::no_space_on_device}) {
        for (const auto& [when, after] : ways) {
            SCOPED_TRACE(when);
            TestGame game;
            EarnAndSave(game, 1000);
            // The two files are joined, so a change in either counts as written.
            const std::string before = Read(game.PathOf(SAVE)) + Read(game.PathOf(APP_DATA));
            // The pattern fits the names of both files, and the empty one further down lifts the
            // failure.
            game.Files().FailAll("write ZEPHON", cause);
            game.Wallet().EarnOfCurrency("Soft", 5);
            EXPECT_FALSE(game.Save());
            game.Run(3 * GameApp::SAVE_RETRY_SECONDS);  // the disk stays full a while, and the tries fail
            game.Files().FailAll("");
            if (after) {
                after(game);
                game.Settle();
                EXPECT_NE(Read(game.PathOf(SAVE)) + Read(game.PathOf(APP_DATA)), before) << "written before quitting";
            }
            // The 1000 that was stored plus the 5 whose first save failed, in each of the six
            // combinations of cause and way.
            EXPECT_EQ(Soft(game.Restart()), 1005u);
        }
    }
}

TEST(SaveRequest, QuittingMakesUpForADroppedSaveOfTheApplicationData) {
    TestGame game;
    game.App().RequestSaveAppData();
    game.World().Step();
    // This comes after the frame of the first request, so the save under way does not hold it. The
    // second request is refused, which leaves the quit as the last chance to write it.
    game.App().GetAppData()->AddAddonData("Late", MakeData<AddonData>());
    EXPECT_FALSE(game.App().RequestSaveAppData());
    game.Settle();
    EXPECT_TRUE(game.Restart().App().GetAppData()->GetAddonData("Late"));
}

TEST(SaveRequest, TheGameSurvivesTheLossOfTheApplicationData) {
    TestGame game;
    EarnAndSave(game, 1000);
    // The game has to be closed before its files are changed, or it could still write them itself.
    game.Quit();
    std::filesystem::remove(game.PathOf(APP_DATA));
    EXPECT_EQ(Soft(game.Restart()), 1000u);

    game.Quit();
    Write(game.PathOf(APP_DATA), "nonsense");
    EXPECT_EQ(Soft(game.Restart()), 1000u);
    // The unreadable settings have been replaced by usable ones.
    EXPECT_NE(Read(game.PathOf(APP_DATA)), "nonsense");
}

TEST(SaveRequest, SettingsWithAnAddonsEntryStoredAsAbsentGiveItFreshData) {
    TestGame game{{.addons = {"addons/time"}}};
    EarnAndSave(game, 1000);
    std::string settings = Read(game.PathOf(APP_DATA));
    // Clears the byte that marks an entry as present, for both entries. The length of the file is
    // unchanged, so the rest can still be read.
    for (int entry = 0; entry < 2; ++entry)
        settings.at(SaveEdits::RootValueAt(settings, fmt::format("addons ({}) (isValid)", entry))) = 0;
    game.Quit();
    Write(game.PathOf(APP_DATA), settings);

    game.Restart();
    EXPECT_EQ(game.App().AppDataLoadOutcome(), SaveFile::LoadResult::Loaded);
    EXPECT_FALSE(game.App().AppDataWasReset());
    EXPECT_TRUE(FindAddon<TimeManagerBackendAddon>()->GetAddonData<TimeManagerAddonData>());
    EarnAndSave(game, 5);
    game.Quit();
    // Adding with += extends the file's name, whereas a slash would look for a file inside a
    // folder. No such copy may exist, because absent entries do not count as damage.
    EXPECT_FALSE(std::filesystem::exists(game.PathOf(APP_DATA) += ".corrupt"));
    EXPECT_NE(Read(game.PathOf(APP_DATA)), settings) << "the new entries are stored";
    EXPECT_EQ(Soft(game.Restart()), 1005u);
}

TEST(SaveRequest, SettingsThatHoldAnotherClassUnderAnAddonsNameAreKeptAsideAndBeginAnew) {
    TestGame game{{.addons = {"addons/time"}}};
    EarnAndSave(game, 1000);
    const std::string installation = game.App().InstallID();
    // The time add-on's entry claims to be of the base class, which has no values to miss.
    std::string settings = Read(game.PathOf(APP_DATA));
    const auto master = DataContainerFactory::MasterVersion();
    const std::string token(DataContainerFactory::TokenOf("Time Manager Addon Data", master));
    const std::string other(DataContainerFactory::TokenOf("Addon Data", master));
    // Equal lengths let one token replace the other without moving anything that follows it.
    ASSERT_EQ(token.size(), other.size());
    std::size_t changed = 0;
    for (const SaveEdits::StoredObject& object : SaveEdits::ObjectsIn(settings))
        if (object.token == token) {
            // The token's characters begin one byte into the stored value.
            const std::size_t at = SaveEdits::ValueAt(settings, object.at, "tkn") + 1;
            settings.replace(at, other.size(), other);
            ++changed;
        }
    // Exactly one object may have been changed; with none the test would pass over untouched
    // settings.
    ASSERT_EQ(changed, 1u);
    game.Quit();
    Write(game.PathOf(APP_DATA), settings);

    game.Restart();
    EXPECT_EQ(game.App().AppDataLoadOutcome(), SaveFile::LoadResult::StartAnew);
    EXPECT_TRUE(game.App().AppDataWasReset());
    EXPECT_TRUE(FindAddon<TimeManagerBackendAddon>()->GetAddonData<TimeManagerAddonData>());
    EXPECT_NE(game.App().InstallID(), installation) << "fresh settings";
    EXPECT_EQ(Soft(game), 1000u) << "the game's save is another file";
    // The copy set aside holds the edited settings byte for byte.
    EXPECT_EQ(Read(game.PathOf(APP_DATA) += ".corrupt"), settings);

    game.Restart();
    EXPECT_EQ(game.App().AppDataLoadOutcome(), SaveFile::LoadResult::Loaded);
    EXPECT_FALSE(game.App().AppDataWasReset()) << "told once";
}

TEST(SaveRequest, ADamagedSaveIsKeptAsideAndAWholeNewGameBegins) {
    TestGame game;
    EarnAndSave(game, 1000);
    const std::string sound = Read(game.PathOf(SAVE));
    // An empty file, one cut short early on, and one that lacks just its last byte. The suffix
    // counts up because the copies from earlier rounds are still there.
    const std::pair<std::size_t, const char*> cuts[] = {
        {0, ".corrupt"}, {40, ".corrupt-2"}, {sound.size() - 1, ".corrupt-3"}};
    for (const auto& [length, suffix] : cuts) {
        // The game stops before loading, so the damaged file is in place when it goes on to play.
        game.Restart(Ready);
        Write(game.PathOf(SAVE), sound.substr(0, length));
        EventLog log;
        WatchRequests(log, game.App());
        game.RunTo(Playing);
        // The failed load is reported first, then the new game is written and announced.
        EXPECT_THAT(log.Take(), ElementsAre("loaded False", "saved True", "new"));
        EXPECT_EQ(Read(game.PathOf(SAVE) += suffix), sound.substr(0, length));
        EXPECT_EQ(Soft(game), 0u);
        EXPECT_EQ(game.User().postLoads, 1);
        EXPECT_EQ(game.User().NumSlots(), 1);
    }
}

TEST(SaveRequest, ASaveThatCannotBeOpenedOrMovedAsideIsNotWrittenOver) {
    TestGame game;
    EarnAndSave(game, 1000);
    game.Restart(Ready).Files().FailAll("read ZEPHON.dat");
    EXPECT_FALSE(game.Load());
    // The contents are unknown rather than damaged, so saving is refused until a load has
    // succeeded.
    EXPECT_FALSE(game.Save());

    game.Files().FailAll("");
    EXPECT_TRUE(game.Load());
    EarnAndSave(game, 5);
    EXPECT_EQ(Soft(game.Restart()), 1005u);

    game.Restart(Ready).Files().FailAll("move ZEPHON.dat");
    Write(game.PathOf(SAVE), "damaged");
    game.RunTo(Playing);
    game.Files().FailAll("");
    // File operations work again by now, but the damaged file was never set aside, and saving is
    // still refused to preserve it.
    EXPECT_FALSE(game.Save());
    EXPECT_EQ(Read(game.PathOf(SAVE)), "damaged");
}

TEST(SaveRequest, AnOlderReleaseAsksForAnUpdateAndLeavesBothFilesAlone) {
    // The files are first written by the later classes. The settings are then exchanged, and the
    // restart reads the same files with the present ones.
    TestGame game{Release<FutureUser, FutureAppData>()};
    EarnAndSave(game, 1000);
    const std::string files = Read(game.PathOf(SAVE)) + Read(game.PathOf(APP_DATA));

    game.GetSettings() = Release<PresentUser, PresentAppData>();
    EventLog log;
    WatchRequests(log, game.Restart(Created).App());
    game.RunTo(Playing);
    game.Save();
    EXPECT_THAT(log.Take(), ElementsAre("update", "update", "loaded False", "saved False"));
    // A request left pending at the quit must not reach the files either.
    game.App().RequestSaveGame();
    game.Quit();
    EXPECT_EQ(Read(game.PathOf(SAVE)) + Read(game.PathOf(APP_DATA)), files);
}

TEST(SaveRequest, AnErrorBeforeTheFileIsReachedIsReportedAndBlocksNothing) {
    // Two settings that fail early: a serializer that does not exist, and a class that exists but
    // is no user manager.
    for (const auto& field : {std::pair{"SerializerName", "Unknown"}, {"UserManagerClassName", "Testing.TestSlot"}}) {
        TestGame game{{.fields = {field}, .stage = Ready}};
        // The second round shows that a failed request gives up its place, as otherwise the next
        // one would be refused for that reason.
        for (int attempt = 0; attempt < 2; ++attempt) {
            EXPECT_FALSE(game.Load());
            EXPECT_FALSE(game.Save());
        }
    }
}

TEST(SaveRequest, ALegacyLoaderCanKeepANewGameFromBeingSaved) {
    TestGame game{{.fields = {{"LegacyLoaderClassName", "SaveRequestTest.RefusingLoader"}},
                   .prepare = [](TestWorld& world) { world.Types().Add<RefusingLoader>(); }}};
    // The user is fully set up and the game can be played, but the loader's refusal has left no
    // save to load.
    EXPECT_EQ(game.User().postLoads, 1);
    EXPECT_FALSE(game.App().CanLoadGame());
}

}  // namespace SaveRequestTest
