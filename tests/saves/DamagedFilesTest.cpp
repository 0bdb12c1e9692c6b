/*
 * Starts the whole game on save files that have been damaged or changed, and checks that it still
 * starts, reports the problem or leaves the file alone. The fixture plays a first run in a
 * temporary folder, a test reads one of the files that run wrote, computes its edit while the game
 * is still up, and writes it back after the game has quit. New players on the same folder then
 * follow short scripts. Two smaller cases cover undecodable text in a state dump and a data folder
 * that cannot be created.
 */
#include "core/app/GameApp.h"
#include "tests/fixtures/SaveEdits.h"
#include "tests/support/TestWorld.h"
#include "tools/script/Player.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace DamagedFilesTest {

using namespace Testing;

/// The whole game on files that a first run wrote, and that a test then changes as a player's device could. The edits
/// need the game's classes, and so are made while that run is still going.
class DamagedFiles : public testing::Test {
protected:
    DamagedFiles() {
        // The settings file has all of its add-ons' entries once the game has quit.
        first.Play(
            "until window M001_Welcome\ntap TapToStart\nuntil window M100_Home\nrestart\nuntil window M001_Welcome");
    }

    App::Options Options() const { return {.dataDir = folder.Path()}; }
    // Binary mode keeps the bytes as they are on every platform. A file that cannot be opened
    // reads as an empty string.
    std::string Read(const char* file) const {
        std::ifstream stream(folder.Path() / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), {}};
    }
    /// Once the first start has quit.
    void Write(const char* file, std::string_view bytes) {
        // A game still running could write its own state over the edit when it quits. Later calls
        // find it stopped and skip this.
        if (first.IsRunning())
            first.Quit();
        // The stream is a temporary, so the file is flushed and closed by the end of the
        // statement, before a new player can open it.
        std::ofstream(folder.Path() / file, std::ios::binary | std::ios::trunc) << bytes;
    }

    // Declared before the player, which takes its path from here, and therefore removed only after
    // the player is gone.
    TemporaryFolder folder;
    Script::Player first{Options()};
};

TEST_F(DamagedFiles, AnAddonsEntryOfTheSettingsStoredAsAbsentStillLetsTheGameStart) {
    const std::string settings = Read("ZEPHONAppData.dat");
    std::vector<std::string> absent;
    // The number of entries is not known beforehand: the loop goes on until RootValueAt throws for
    // an index that is not there. The copy pushed for that index is then taken off again.
    for (int entry = 0;; ++entry) {
        try {
            absent.push_back(settings);
            absent.back().at(SaveEdits::RootValueAt(settings, fmt::format("addons ({}) (isValid)", entry))) = 0;
        } catch (const std::runtime_error&) {
            absent.pop_back();
            break;
        }
    }
    // An early end of the loop would leave few files or none to try, and the test would pass
    // without testing much.
    ASSERT_GE(absent.size(), 5u) << "the add-ons that keep settings";
    for (std::size_t entry = 0; entry < absent.size(); ++entry) {
        // Every round starts from the first run's settings with one entry changed, replacing what
        // the players of the round before have saved.
        Write("ZEPHONAppData.dat", absent[entry]);
        SCOPED_TRACE(entry);
        Script::Player player{Options()};
        player.Play("until window M001_Welcome\nexpect /popup == null\ntap TapToStart\nuntil window M100_Home");
        player.Quit();
        // The second start reads the file as the first one left it, so damage that was survived
        // but saved again badly would show here.
        Script::Player again{Options()};
        again.Play("until window M001_Welcome\nexpect /popup == null");
    }
}

TEST_F(DamagedFiles, ANewerSlotInsideTheCompressedChildSaysUpdateNeededAndIsLeftAsItIs) {
    const std::string save = Read("ZEPHON.dat");
    // Worked out before Write() makes the first run quit, because finding the object needs the
    // game's classes.
    const std::string newer =
        SaveEdits::WithNewerVersion(save, SaveEdits::ObjectsIn(SaveEdits::CompressedImageOf(save)).at(0), true);
    Write("ZEPHON.dat", newer);
    Script::Player player{Options()};
    player.Play("until popup P406_Error\nexpect /texts has Update needed\nwait 5");
    player.Quit();
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole binary files.
    EXPECT_TRUE(Read("ZEPHON.dat") == newer) << "byte for byte";
}

TEST_F(DamagedFiles, TheScriptShowsAnyBytesThatTheGameHolds) {
    // The escape ends at "o", which is no hex digit. The byte 0xD3 opens a two-byte UTF-8 sequence
    // that "o" cannot continue, so the text is not valid UTF-8 and the dump has to put U+FFFD in
    // its place.
    const std::string junk = "\xD3oft";
    ASSERT_TRUE(RozuVeviviv::CurrentWallet()->AddNewCurrencyTypeWithInitialAmount(junk, 1, 1));
    EXPECT_THAT(Script::Dump(first.State()), testing::HasSubstr("\"\uFFFDoft\":1"));
    first.Play("state\nexpect /wallet/Soft == 1000");
}

TEST(UnwritableFolder, EndsTheScriptWithOneLine) {
    const TemporaryFolder folder;
    folder.Write("file", "");
    // The path leads through a regular file, so the folder cannot be created whatever rights the
    // user has.
    EXPECT_THAT([&] { Script::Player player{{.dataDir = folder.Path() / "file" / "zephon"}}; },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("cannot write to the data folder")));
}

}  // namespace DamagedFilesTest
