/*
 * Bakes a small content folder into a pack and checks what is run again, what is reported and what
 * is refused on opening. The fixture's generator counts its runs, and Bake returns the list of
 * faults, which is empty on success. Later bakes in a test share the cache folder with the earlier
 * ones.
 */
#include "engine/content/Pack.h"
#include "tests/support/TestWorld.h"
#include "tools/bake/pipeline/Baker.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace testing;

class Baking : public Test {
protected:
    Baking() {
        // Turns a file into greeting.txt with a "!" added, and also writes the document made,
        // which level.yaml starts from. That document exists only once the generator has run.
        baker.AddGenerator("shout", [this](Bake::Job& job) {
            ++runs;
            Bytes text = job.ReadFile(job.Parameters().At("file").Text());
            text.push_back('!');
            job.Write(job.Path() + ".txt", text);
            job.WriteDocument("made", Node::Map({{"tag", "Made"}}));
        });
        folder.Write("content/_words.txt", "hello");
        folder.Write("content/greeting.yaml", "{generator: shout, file: _words.txt}");
        folder.Write("content/level.yaml", "from: made");
    }

    std::vector<std::string> Bake() { return baker.Bake({folder.Path() / "content", folder.Path() / "cache"}, pack); }
    std::string Greeting() const { return std::string{AsText(Pack{pack}.FindFile("greeting").value().bytes)}; }

    TemporaryFolder folder;
    // Built from folder, which therefore has to be declared before it.
    std::filesystem::path pack = folder.Path() / "test.pack";
    Bake::Baker baker{std::make_shared<TypeRegistry>()};
    int runs = 0;
};

TEST_F(Baking, AGeneratorRunsAgainOnlyWhenWhatItReadHasChanged) {
    ASSERT_THAT(Bake(), IsEmpty());
    const Bytes first = Bake::ReadWholeFile(pack);
    EXPECT_EQ(Greeting(), "hello!");
    EXPECT_FALSE(Pack{pack}.FindFile("_words"));

    ASSERT_THAT(Bake(), IsEmpty());
    // The second bake takes the output from the cache, and the pack comes out the same byte for
    // byte.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Bake::ReadWholeFile(pack), first);

    // Only the file that was read changes, not the YAML that names the generator, and still it
    // must run again.
    folder.Write("content/_words.txt", "howdy");
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Greeting(), "howdy!");

    // A file written by hand wins over a generated one of the same name.
    folder.Write("content/greeting.txt", "by hand");
    ASSERT_THAT(Bake(), IsEmpty());
    EXPECT_EQ(Greeting(), "by hand");
}

TEST_F(Baking, EveryFaultIsReportedAndNoPackIsWritten) {
    folder.Write("content/a.yaml", "\nfrom: nowhere");
    folder.Write("content/b.yaml", "components:\n  Ghost:");
    // Has the same unknown class but is abstract, so it adds no fault of its own.
    folder.Write("content/part.yaml", "{abstract: true, components: {Ghost: }}");
    EXPECT_THAT(Bake(), ElementsAre(EndsWith("a.yaml:2: from: there is no document 'nowhere'"),
                                    EndsWith("b.yaml:2: Ghost: unknown class 'Ghost'")));
    EXPECT_FALSE(std::filesystem::exists(pack));
}

TEST_F(Baking, AMissingOrDamagedPackIsRefused) {
    EXPECT_THAT([&] { Pack{pack}; }, ThrowsMessage<ContentError>(HasSubstr("cannot open the content pack")));
    ASSERT_THAT(Bake(), IsEmpty());
    const std::string sound{AsText(Bake::ReadWholeFile(pack))};
    // Tries each position twice: the pack cut off there, which starts with an empty file, and the
    // pack with one bit flipped there. No byte may go unchecked.
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string flipped = sound;
        flipped[at] ^= 0x10;
        for (const std::string& damaged : {sound.substr(0, at), flipped}) {
            folder.Write("test.pack", damaged);
            EXPECT_THAT([&] { Pack{pack}; }, ThrowsMessage<ContentError>(HasSubstr("is damaged"))) << at;
        }
    }
}

TEST(PackPages, AFileLetGoOfReadsTheSameAgainAndOnlyThePacksOwnPagesAreGivenBack) {
    TemporaryFolder folder;
    const auto file = folder.Path() / "test.pack";
    Bytes pattern(5 * 4096 + 3);
    // i * 7 alone repeats every 256 bytes and would make all pages alike. Adding the page number
    // makes them differ: byte 0 is 0, byte 4096 is 1.
    for (std::size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<std::uint8_t>(i * 7 + i / 4096);
    Pack::Write(file, {{"before", AsBytes("a")}, {"pattern", pattern}, {"after", AsBytes("z")}});

    const Pack pack{file};
    const auto found = pack.FindFile("pattern").value();
    ASSERT_TRUE(found.keeper);
    ASSERT_TRUE(std::ranges::equal(found.bytes, pattern));
    pack.LetGo(found);
    // Reads through the same view as before, so the pages must come back with their contents at
    // the same address.
    EXPECT_TRUE(std::ranges::equal(found.bytes, pattern));
    EXPECT_EQ(AsText(pack.FindFile("after").value().bytes), "z");

    // Memory that is not the pack's would lose what it holds.
    const Bytes copy = pattern;
    pack.LetGo({"pattern", pattern});
    EXPECT_EQ(pattern, copy);
}

}  // namespace
}  // namespace Testing
