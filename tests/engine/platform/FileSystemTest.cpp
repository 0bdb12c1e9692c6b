/*
 * Checks how files are replaced, kept aside and reported on when the system refuses.
 * FailingFileSystem records the steps of a replacement and can make one of them fail by its
 * number, which lets the tests stop a replacement at each step and look at what is left on disk.
 */
#include "tests/support/FailingFileSystem.h"
#include "tests/support/TestWorld.h"

using namespace Engine;
using testing::ElementsAre;

TEST(FileSystem, ReplacingSyncsTheFileBeforeTheMoveAndTheFolderAfterIt) {
    const Testing::TemporaryFolder folder;
    Testing::FailingFileSystem files;
    files.Replace(folder.Path() / "a", "new");
    EXPECT_THAT(files.Operations(),
                ElementsAre("write a.1", "sync a.1", "move a.1", "sync " + folder.Path().filename().string()));
}

TEST(FileSystem, AFailedReplacementLeavesOneWholeFile) {
    // The steps are numbered as listed above: 0 writes, 1 syncs the file, 2 moves it, 3 syncs the
    // folder. When 3 fails the move has already happened, so the new text is there although
    // Replace throws.
    for (int failing = 0; failing < 4; ++failing) {
        const Testing::TemporaryFolder folder;
        folder.Write("a", "old");
        Testing::FailingFileSystem files;
        files.FailOperation(failing);
        EXPECT_THROW(files.Replace(folder.Path() / "a", "new"), FileError);
        EXPECT_EQ(files.ReadAllText(folder.Path() / "a"), failing < 3 ? "old" : "new");
        // The temporary a.1 must not stay behind, whichever step failed.
        EXPECT_THAT(files.List(folder.Path()), ElementsAre(folder.Path() / "a"));
    }
}

TEST(FileSystem, KeepingAsideOverwritesNothing) {
    const Testing::TemporaryFolder folder;
    FileSystem files;
    for (const char* content : {"first", "second"}) {
        files.Replace(folder.Path() / "a", content);
        files.KeepAside(folder.Path() / "a");
    }
    EXPECT_FALSE(files.Exists(folder.Path() / "a"));
    EXPECT_EQ(files.ReadAllText(folder.Path() / "a.corrupt"), "first");
    EXPECT_EQ(files.ReadAllText(folder.Path() / "a.corrupt-2"), "second");
}

TEST(FileSystem, ReportsWhatTheDeviceRefuses) {
    const Testing::TemporaryFolder folder;
    FileSystem files;
    EXPECT_THROW(files.Write("/dev/full", AsBytes("x")), FileError);
    EXPECT_THROW(files.ReadAllBytes(folder.Path()), FileError);

    // The link points to itself, so following it ends in an error that says nothing about whether
    // a file exists.
    std::filesystem::create_symlink("loop", folder.Path() / "loop");
    EXPECT_THROW(files.Exists(folder.Path() / "loop"), FileError) << "unknown is not the same as absent";
}
