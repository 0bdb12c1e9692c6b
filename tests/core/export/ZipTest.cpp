/*
 * Checks the archive code against the zip and unzip programs in both directions, and then with
 * damaged and misleading archives. The fixture lays out a small and a large file in a temporary
 * folder, where Run() executes shell commands. Extract() expects a.zip to be there, steps the
 * world until the unpacking task ends and returns the errors, while the Extractor collects
 * progress and the result.
 */
#include "core/export/ZipHelper.h"
#include "engine/platform/FileSystem.h"
#include "engine/runtime/SceneObject.h"
#include "tests/core/export/Peer.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace RozuVeviviv;
using Engine::Files;
using testing::ElementsAre;
using testing::HasSubstr;

// Plays two parts: the component on which the unpacking task runs and the listener that the task
// informs.
struct Extractor : Engine::Component, IZipNotify {
    void UnZipReady(bool result, const std::string&) override { isReady = result; }
    void UnZipProgress(std::int64_t file, std::int64_t files, std::int64_t position, std::int64_t size) override {
        progress.push_back(fmt::format("{}/{} {}/{}", file, files, position, size));
    }

    bool isReady = false;
    std::vector<std::string> progress;
};

class Zip : public testing::Test {
protected:
    Zip() {
        // Counting upwards gives text that compresses but does not simply repeat. At 20'000 bytes
        // it takes three blocks: 8192, 8192 and 3616.
        for (int i = 0; large.size() < 20'000; ++i)
            large += std::to_string(i);
        large.resize(20'000);
        folder.Write("in/z.txt", "alpha");
        folder.Write("in/sub/b.txt", large);
    }

    std::string Run(const std::string& command) const {
        return Testing::Peer("cd '" + folder.Path().string() + "' && " + command).ReadToEnd();
    }

    /// Extracts a.zip into out/, and gives the errors that this ended in.
    std::vector<std::string> Extract(const std::string& password = "") {
        const Engine::TaskHandle task =
            extractor.StartTask(ZipHelper::Decompress(Path("a.zip"), Path("out"), password, extractor));
        // Counts the steps the task needs, which shows that the work is spread over frames.
        for (frames = 0; task.IsRunning(); ++frames)
            world.Step();
        return world.TakeErrors();
    }

    Engine::Path Path(const std::string& name) const { return folder.Path() / name; }

    Testing::TemporaryFolder folder;
    Testing::TestWorld world;
    // Made from the world, so it has to be declared after it. Both exist before the constructor's
    // body runs.
    Extractor& extractor = world.Instantiate("name: Extractor").AddComponent<Extractor>();
    std::string large;
    int frames = 0;
};

TEST_F(Zip, UnzipOpensOurArchives) {
    ZipHelper::CompressOutPut(Path("in"), Path("a.zip"), "secret", 9);
    // Names are relative to the packed folder, and its own files come before those in subfolders.
    EXPECT_EQ(Run("unzip -Z1 a.zip"), "z.txt\nsub/b.txt\n");
    EXPECT_EQ(Run("unzip -p -P secret a.zip"), "alpha" + large);
    EXPECT_NE(Run("unzip -p -P wrong a.zip z.txt 2>&1"), "alpha");
    EXPECT_LT(Files().ReadAllBytes(Path("a.zip")).size(), large.size());

    // A trailing slash on the folder must not change the names, and an existing archive is
    // replaced.
    ZipHelper::CompressOutPut(Path("in/"), Path("a.zip"), "", 0);
    EXPECT_EQ(Run("unzip -p a.zip sub/b.txt"), large);
    EXPECT_THAT(Files().ReadAllText(Path("a.zip")), HasSubstr(large)) << "level 0 stores";
}

TEST_F(Zip, AFailedPackingLeavesTheOlderArchive) {
    Files().CreateFolders(Path("empty"));
    // An empty folder gives a valid archive without entries. The two failures below must leave
    // exactly that one, so finding no entries at the end proves it was kept.
    ZipHelper::CompressOutPut(Path("empty"), Path("a.zip"), "", -1);
    EXPECT_THROW(ZipHelper::CompressOutPut(Path("missing"), Path("a.zip"), "", -1), Engine::FileError);
    EXPECT_THROW(ZipHelper::CompressOutPut(Path("in"), Path("a.zip"), "", 10), ZipException);
    EXPECT_TRUE(ZipReader(Files().ReadAllBytes(Path("a.zip"))).Entries().empty());
}

TEST_F(Zip, WeOpenZipsArchivesABlockPerFrame) {
    // Naming sub as well as its file adds an entry for the folder itself. That is entry 1 of 3,
    // for which no progress is reported.
    Run("cd in && zip -q -P secret ../a.zip sub sub/b.txt z.txt");
    EXPECT_THAT(Extract("secret"), testing::IsEmpty());
    EXPECT_TRUE(extractor.isReady);
    EXPECT_THAT(extractor.progress, ElementsAre("2/3 8192/20000", "2/3 16384/20000", "2/3 20000/20000", "3/3 5/5"));
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(Run("diff -r in out 2>&1"), "");

    ZipReader archive(Files().ReadAllBytes(Path("a.zip")), "secret");
    EXPECT_EQ(archive.Read("sub/b.txt"), Engine::ToBytes(large));
    // An unknown name throws and does not yield empty content.
    EXPECT_THROW(archive.Read("data"), ZipException);
}

TEST_F(Zip, ReadsBackWhatItEncrypted) {
    ZipWriter writer("secret");
    writer.Add("b.txt", Engine::ToBytes(large));
    EXPECT_EQ(ZipReader(writer.Close(), "secret").Read("b.txt"), Engine::ToBytes(large));
}

TEST_F(Zip, AWrongPasswordOrDamageOverwritesNothing) {
    folder.Write("out/b.txt", "precious");
    const auto archiveWith = [this](const std::string& password) {
        // Level 0 stores the text as it is, so byte 15'000 lies within the file's data. Flipping a
        // bit there leaves the headers intact, and the checksum has to reveal it.
        ZipWriter writer(password, 0);
        writer.Add("b.txt", Engine::ToBytes(large));
        return writer.Close();
    };
    Engine::Bytes flipped = archiveWith("");
    flipped[15'000] ^= 1;
    // The last 30 bytes include the 22-byte record that closes a zip archive and leads to its
    // directory.
    const Engine::Bytes cut(flipped.begin(), flipped.end() - 30);

    for (const Engine::Bytes& archive : {archiveWith("secret"), flipped, cut, Engine::Bytes()}) {
        Files().Write(Path("a.zip"), archive);
        EXPECT_THAT(Extract("wrong"), ElementsAre(HasSubstr("[ZipArchive]")));
        // The pattern takes in the whole folder, so a partly written file left beside b.txt would
        // show up too.
        EXPECT_EQ(Run("cat out/*"), "precious");
    }
    EXPECT_FALSE(extractor.isReady);
}

TEST_F(Zip, AnEntryCannotLeaveTheFolder) {
    // Taken from out/, the three names lead to the same x.txt one level up: directly, by way of a
    // subfolder, and as an absolute path.
    for (const std::string& name : {std::string("../x.txt"), std::string("sub/../../x.txt"), Path("x.txt").string()}) {
        ZipWriter writer;
        writer.Add(name, {1});
        Files().Write(Path("a.zip"), writer.Close());
        EXPECT_THAT(Extract(), ElementsAre(HasSubstr("leads outside"))) << name;
        EXPECT_FALSE(Files().Exists(Path("x.txt")));
    }
}

}  // namespace
