/*
 * Tests a save that is mirrored in two sources, a binary file and a JSON file, and which of them a
 * load picks. The fixture leaves one coin in source A and two in source B, so the coins after a
 * restart tell which source was loaded. Tests change write times, damage files, make file
 * operations fail or switch a source off before they restart or save. A resolver settles
 * conflicts, either by itself or when the test answers for the player.
 */
#include "core/save/SerializerAddons.h"
#include "core/save/mirror/ConflictResolver.h"
#include "tests/fixtures/TestGame.h"

namespace SaveTests {

using namespace RozuVeviviv;

/// Decides as the framework does, and notes that the load let it merge.
struct AutomaticResolver : DefaultConflictResolver {
    void AllowMerge(UserManager& users) override { users.GetCurrentUser()->Name = "merged"; }
    bool AppResolve(const ConflictInfo&, const ConflictInfo&) override { return false; }
    void UserResolve(const ConflictInfo&, const ConflictInfo&) override { ADD_FAILURE() << "nobody should be asked"; }
};

/// Always leaves the choice to the test.
struct AskingResolver : AutomaticResolver {
    // Lets the test reach the resolver, which the game creates by its class name.
    struct Question {
        Engine::Ref<AskingResolver> asker;
    };

    using ConflictResolver::ChooseA;
    bool Resolve(const ConflictInfo&, const ConflictInfo&) override { return false; }
    // Returns without a choice, so the load stays open until ChooseA is called.
    void UserResolve(const ConflictInfo&, const ConflictInfo&) override { Engine::Service<Question>().asker = this; }
};

namespace {

using testing::ElementsAre;
using Testing::TestGame;

constexpr const char* FileA = "ZEPHON.dat";
constexpr const char* FileB = "ZEPHON.json";

TestGame::Settings Mirrored(const std::string& sources = "SerializerA: BinaryStream, SerializerB: JsonStream") {
    // The settings name the resolver as text, so prepare has to add both resolver classes to the
    // type registry before the game looks one up.
    return {.addons = {"{class: DualSerializerBackendAddonConfig, " + sources + "}",
                       "{class: JsonStreamSerializerBackendAddonConfig}"},
            .fields = {{"SerializerName", "Dual"}, {"ConflictResolverClassName", "SaveTests.AutomaticResolver"}},
            .prepare = [](Testing::TestWorld& world) { world.Types().Add<AutomaticResolver, AskingResolver>(); }};
}

class MirroredSave : public testing::Test {
protected:
    /// Leaves 1 coin in source A and 2 in source B, both written at the same time.
    MirroredSave() {
        // Each save writes both sources. The bytes of the first save go back into A after the
        // second, and since that makes A the newer file, the times are evened out at the end.
        SaveWithOneMore();
        const Engine::Bytes withOneCoin = game.Files().ReadAllBytes(game.PathOf(FileA));
        SaveWithOneMore();
        game.Files().Write(game.PathOf(FileA), withOneCoin);
        MakeNewerThanTheOther(FileA, std::chrono::seconds(0));
    }

    void SaveWithOneMore() {
        game.Wallet().EarnOfCurrency("Soft", 1);
        EXPECT_TRUE(game.Save());
    }

    // Counts from the other file's time and not from the clock, so the order is exact; a lead of
    // zero makes a tie.
    void MakeNewerThanTheOther(std::string_view file, std::chrono::seconds lead = std::chrono::seconds(1)) {
        const auto otherTime = std::filesystem::last_write_time(game.PathOf(file == FileA ? FileB : FileA));
        std::filesystem::last_write_time(game.PathOf(file), otherTime + lead);
    }

    // Cutting the file also changes its write time, so a test that depends on the order sets the
    // time afterwards.
    void Damage(std::string_view file) { std::filesystem::resize_file(game.PathOf(file), 100); }
    unsigned Coins() const { return game.Wallet().GetQuantityOfCurrency("Soft"); }

    unsigned CoinsAfterRestart() {
        game.Restart();
        return Coins();
    }

    TestGame game{Mirrored()};
};

TEST_F(MirroredSave, TheLaterSourceLoadsAndATieGoesToTheSecond) {
    EXPECT_EQ(CoinsAfterRestart(), 2u);
    EXPECT_EQ(game.User().Name, "merged");
    // A still has its one coin, so the load above has not copied B over it.
    MakeNewerThanTheOther(FileA);
    EXPECT_EQ(CoinsAfterRestart(), 1u);
}

TEST_F(MirroredSave, ADamagedSourceLosesEvenWhenItIsLater) {
    Damage(FileB);
    MakeNewerThanTheOther(FileB);
    EXPECT_EQ(CoinsAfterRestart(), 1u);

    // Writes two coins to both sources, which also repairs B, so now A can be the damaged one.
    SaveWithOneMore();
    Damage(FileA);
    MakeNewerThanTheOther(FileA);
    EXPECT_EQ(CoinsAfterRestart(), 2u);
}

TEST_F(MirroredSave, TwoDamagedSourcesAreBothKeptAndTheGameStartsAnew) {
    Damage(FileA);
    Damage(FileB);
    EXPECT_EQ(CoinsAfterRestart(), 0u);
    EXPECT_TRUE(game.Files().Exists(game.PathOf("ZEPHON.dat.corrupt")));
    EXPECT_TRUE(game.Files().Exists(game.PathOf("ZEPHON.json.corrupt")));
}

TEST_F(MirroredSave, ASourceOfANewerVersionIsNeverOverwritten) {
    std::string text = game.Files().ReadAllText(game.PathOf(FileB));
    // Raises the stored data version from 0 to 9, beyond what the game's classes know. The seven
    // characters replaced are "ver", its quotes, the colon and the digit.
    text.replace(text.find("\"ver\":0"), 7, "\"ver\":9");
    game.Files().Replace(game.PathOf(FileB), text);

    Testing::EventLog log;
    log.Watch("update", game.Restart(TestGame::Stage::Ready).App().OnNeed2UpdateAppEvent);
    EXPECT_FALSE(game.Load());
    EXPECT_THAT(log.Take(), ElementsAre("update"));
    EXPECT_FALSE(game.Save());
    EXPECT_EQ(game.Files().ReadAllText(game.PathOf(FileB)), text);
}

TEST_F(MirroredSave, SourcesThatCannotBeOpenedAreNotTakenForMissing) {
    game.Restart(TestGame::Stage::Ready).Files().FailAll("read ZEPHON.");
    EXPECT_FALSE(game.Load());
    game.Settle();
    // Had the failed load been taken for a missing save, a new game could have replaced the two
    // coins.
    EXPECT_EQ(CoinsAfterRestart(), 2u);
}

TEST_F(MirroredSave, TheLoadWaitsForThePlayerAndThenMirrorsTheChoice) {
    game.GetSettings().fields["ConflictResolverClassName"] = "SaveTests.AskingResolver";
    game.Restart(TestGame::Stage::Ready).App().RequestLoadGame();
    game.Run(3);
    EXPECT_TRUE(game.App().IsLoadingOrSaving());

    Engine::Service<AskingResolver::Question>().asker->ChooseA();
    game.Run(5);
    EXPECT_EQ(Coins(), 1u);

    // B held two coins before the choice. With A deleted and nobody left to ask, one coin can come
    // only from a B that the choice overwrote.
    game.GetSettings() = Mirrored();
    std::filesystem::remove(game.PathOf(FileA));
    EXPECT_EQ(CoinsAfterRestart(), 1u);
}

TEST_F(MirroredSave, ASourceThatIsSwitchedOffIsNeitherReadNorWritten) {
    const ContextParameters withoutB = {{"ActivateSerializerB", false}};
    game.Restart(TestGame::Stage::Ready).App().RequestLoadGame(withoutB);
    game.Settle();
    // The times are tied, which would favour B and its two coins; one coin shows that A alone was
    // read.
    EXPECT_EQ(Coins(), 1u);

    game.App().RequestSaveGame(withoutB);
    game.Settle();
    EXPECT_THAT(game.Files().Operations(), testing::Contains("move ZEPHON.dat.1"));
    EXPECT_THAT(game.Files().Operations(), testing::Each(testing::Not(testing::HasSubstr(FileB))));
}

TEST_F(MirroredSave, AFailingSourceFailsTheSaveButNotTheOtherCopy) {
    game.Files().FailAll("write ZEPHON.dat");
    game.Wallet().EarnOfCurrency("Soft", 5);
    EXPECT_FALSE(game.Save());
    // The game had two coins and earned five. B received all seven although the save as a whole
    // reports failure.
    EXPECT_EQ(CoinsAfterRestart(), 7u);
}

TEST_F(MirroredSave, TheLastSaveAtShutdownIsWrittenAndStamped) {
    // Moves the clock away from the earlier saves, so that the stamp can match quitTime only if
    // the last save wrote it. The restart follows the request at once, which leaves the writing to
    // the shutdown.
    game.GetClock().Advance(3600);
    const Engine::DateTime quitTime = Engine::DateTime::UtcNow();
    game.Wallet().EarnOfCurrency("Soft", 5);
    game.App().RequestSaveGame();
    EXPECT_EQ(CoinsAfterRestart(), 7u);

    const ResolveConflictData stamp = DataSerializerFactory::CreateReader("Dual")->ConflictData();
    EXPECT_EQ(stamp.InstallId, game.App().InstallID());
    EXPECT_EQ(stamp.LastUpdated, quitTime);
}

TEST(MirroredSaveSources, OneUsableSourceIsEnoughAndNoneIsAFailure) {
    // Cloud cannot be used here, so JsonStream carries the save alone; in the second game no
    // source is left.
    EXPECT_TRUE(TestGame{Mirrored("SerializerA: Cloud, SerializerB: JsonStream")}.Restart().Save());
    EXPECT_FALSE(TestGame{Mirrored("SerializerA: Cloud")}.Save());
}

}  // namespace
}  // namespace SaveTests
