/*
 * Checks where saved data and caches are put, and that preferences outlive a restart, a damaged
 * file and a failed write. The preference tests keep one temporary folder while Restart ends the
 * world and builds another over it, so what the new Preferences knows can only have come from the
 * disk.
 */
#include "engine/platform/DataFolders.h"
#include "engine/platform/Preferences.h"
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TestWorld.h"

namespace Engine {
namespace {

using Testing::TemporaryFolder;

TEST(DataFolders, TheUsersFolderIsMadeUnlessAnotherIsChosen) {
    const TemporaryFolder home;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    setenv("XDG_CACHE_HOME", home.Path().c_str(), 1);
    EXPECT_EQ(DataFolders::Prepare("game").Persistent, home.Path() / "game");
    EXPECT_TRUE(std::filesystem::is_empty(home.Path() / "game"));
    EXPECT_EQ(DataFolders::Prepare("game", home.Path() / "a/b").Cache, home.Path() / "a/b/cache");
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CACHE_HOME");
}

TEST(DataFolders, OneThatCannotBeWrittenIsRefusedByName) {
    const TemporaryFolder folder;
    // An ordinary file cannot hold a folder, so file/data cannot be made whatever the user's
    // rights are.
    folder.Write("file", "");
    // Not even the superuser can make a file in /proc.
    for (const Path& chosen : {folder.Path() / "file/data", Path("/proc")})
        EXPECT_THAT([&] { DataFolders::Prepare("game", chosen); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(chosen.string())));
}

struct PreferencesTest : testing::Test {
    Preferences& Restart() {
        // The old world ends before the new one reads the folder, so what it writes on its way out
        // is there to be found. The folder and the failing file system are set before Preferences
        // is first asked for.
        world.reset();
        world.emplace();
        Service<DataFolders>().Persistent = folder.Path();
        files = &Testing::FailingFileSystem::Install();
        return Service<Preferences>();
    }

    TemporaryFolder folder;
    std::optional<Testing::TestWorld> world;
    Testing::FailingFileSystem* files = nullptr;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossARestart) {
    Preferences& first = Restart();
    first.Set("count", 3);
    first.Set("volume", 1.f);
    first.Set("name", "Año");

    // Save was not called, so the values must reach the file by the time the first world ends. The
    // reference from the first Restart must not be used from here on.
    const Preferences& second = Restart();
    EXPECT_EQ(second.GetInt("count"), 3);
    EXPECT_EQ(second.GetFloat("volume"), 1.f);
    EXPECT_EQ(second.GetString("name"), "Año");
    EXPECT_EQ(second.GetInt("name", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileIsEmptyAndAFailedWriteKeepsTheOldOne) {
    folder.Write("preferences.json", R"({"count": )");
    Preferences& preferences = Restart();
    EXPECT_FALSE(preferences.HasKey("count"));
    preferences.Set("count", 1);
    EXPECT_TRUE(preferences.Save());

    files->FailAll("write");
    preferences.Set("count", 2);
    EXPECT_FALSE(preferences.Save());
    // Writes still fail while Restart ends the old world, so the 2 cannot slip in late.
    EXPECT_EQ(Restart().GetInt("count"), 1);
}

}  // namespace
}  // namespace Engine
