/*
 * Puts damaged, padded or too new bytes in the place of a save that a running game wrote, then
 * loads them through the game itself. The fixture saves once and keeps the resulting bytes; most
 * tests alter a copy of them, load it and look at the user in play and at the files on disk.
 * Damaged content has to survive under the kept name, whereas a file with a newer part stays where
 * it was.
 */
#include "core/save/format/FileFamily.h"
#include "tests/fixtures/SaveEdits.h"
#include "tests/fixtures/TestGame.h"

#include <random>

namespace {

using namespace RozuVeviviv;
using Engine::Bytes;
using Testing::TestGame;
using Testing::TestSlot;
using namespace Testing::SaveEdits;

/// The file that the application itself writes: a user with a wallet, add-on parts and a compressed slot.
class RealSave : public testing::Test {
protected:
    RealSave() {
        game.Wallet().EarnOfCurrency("Soft", 1000);
        game.User().GetCurrentSlot<TestSlot>()->scores = scores;
        EXPECT_TRUE(game.Save());
        whole = game.Files().ReadAllBytes(path);
    }

    /// Loads these bytes in place of the save, and lets a new game that may follow come to rest.
    bool Load(const Bytes& bytes) {
        game.App().UserMgr()->DiscardUsers();
        // A kept file from an earlier round would otherwise pass for one that this load set aside.
        game.Files().Delete(keptPath);
        game.Files().Write(path, bytes);
        // The result is taken before the world steps on, since a new game may still be loading or
        // saving when this call returns.
        const bool loaded = game.Load();
        while (game.App().IsLoadingOrSaving())
            game.World().GetRuntime().Step(1.);
        return loaded;
    }

    // Stands before the two paths because their initialisers ask it for them, and members are
    // initialised in the order of declaration.
    TestGame game{{.addons = {"addons/time"}, .fields = {{"logLevel", "L6_DISABLED"}}}};
    const Engine::Path path = game.PathOf("ZEPHON.dat");
    const Engine::Path keptPath = game.PathOf("ZEPHON.dat.corrupt");
    const std::vector<int> scores = {3, 1, 4, 1, 5};
    Bytes whole;
};

// Length 0 is the empty file and the last one lacks a single byte, so neither counts as a finished
// save.
TEST_F(RealSave, CutAtAnyLengthItIsKeptAsideAndANewGameStarts) {
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(Load(cut)) << length;
        ASSERT_EQ(game.Files().ReadAllBytes(keptPath), cut);
        ASSERT_TRUE(game.User().IsNew);
    }
    // The uncut bytes still load by the same route, so the refusals above come from the cuts.
    EXPECT_TRUE(Load(whole));
}

TEST_F(RealSave, DamagedAtRandomItLoadsAUsableUserOrIsNotLost) {
    // The seed is fixed and the standard defines this generator's output, so a failing round can
    // be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        Bytes damaged = whole;
        // Rounds 0, 3, 6 and so on write a zero, the others a random byte. The new byte can equal
        // the old one, in which case the file is intact and has to load.
        damaged[random() % whole.size()] = static_cast<std::uint8_t>(round % 3 == 0 ? 0 : random());
        if (Load(damaged)) {
            ASSERT_TRUE(game.User().Wallet);
            const auto slot = game.User().GetCurrentSlot<TestSlot>();
            ASSERT_TRUE(slot);
            ASSERT_EQ(slot->scores, scores);
        } else {
            // A refused file may have been moved aside or left in place, as happens with one taken
            // for too new; either way its bytes must be unchanged.
            ASSERT_EQ(game.Files().ReadAllBytes(game.Files().Exists(keptPath) ? keptPath : path), damaged);
        }
    }
}

TEST_F(RealSave, ACurrencyNameThatIsNoLongerUtf8IsDamage) {
    const std::string name = "\x04Soft";
    const auto at = std::ranges::search(whole, name).begin() - whole.begin();
    // A search without a match returns the end, which makes the offset equal to the size, and the
    // write below would then fall outside the file.
    ASSERT_LT(static_cast<std::size_t>(at), whole.size()) << "the wallet's entry";
    Bytes damaged = whole;
    // In UTF-8 0xD3 announces a two-byte character and needs a byte from 0x80 to 0xBF after it,
    // but the 'o' that follows is 0x6F.
    damaged[static_cast<std::size_t>(at) + 1] = 0xD3;  // a lead byte where the first letter stood
    EXPECT_FALSE(Load(damaged));
    EXPECT_EQ(game.Files().ReadAllBytes(keptPath), damaged);
    EXPECT_TRUE(game.User().IsNew);
    EXPECT_FALSE(game.Wallet().HasCurrencyType("\xD3"
                                               "oft"));
}

TEST_F(RealSave, ASaveLargerThanAnyTheGameWritesIsDamage) {
    // The sizes are a padded file within the limit, one byte past the limit, and 2^32 bytes, a
    // length that would become 0 in 32 bits.
    for (const std::size_t size : {whole.size() + 1000, FileFamilyReader::MaxFileSize + 1, std::size_t{4} << 30}) {
        SCOPED_TRACE(size);
        // Repeats the steps of Load, which would need the full 4 GiB in memory as its argument.
        game.App().UserMgr()->DiscardUsers();
        game.Files().Delete(keptPath);
        game.Files().Write(path, whole);
        std::filesystem::resize_file(path, size);  // padded with zeros, which take no room on the disk
        const bool loaded = game.Load();
        game.Settle();
        if (size <= FileFamilyReader::MaxFileSize) {
            EXPECT_TRUE(loaded) << "what follows the save is never read";
            continue;
        }
        EXPECT_FALSE(loaded);
        EXPECT_EQ(std::filesystem::file_size(keptPath), size);
        EXPECT_TRUE(game.User().IsNew);
    }
}

TEST_F(RealSave, ANewerPartAnywhereLeavesTheFileAloneAndNoHalfReadUserInPlay) {
    const std::string file(whole.begin(), whole.end());
    std::vector<std::pair<std::string, std::string>> newer;  // what was raised, and the file
    for (const StoredObject& object : ObjectsIn(file))
        newer.emplace_back(object.token + " at " + std::to_string(object.at), WithNewerVersion(file, object));
    for (const StoredObject& object : ObjectsIn(CompressedImageOf(file)))
        newer.emplace_back(object.token + " in the compressed slot", WithNewerVersion(file, object, true));
    // Without this a search that found no objects would let the loop below pass with nothing
    // tested.
    ASSERT_GE(newer.size(), 5u) << "the user, its wallet, its add-on parts and its slot";

    for (const auto& [raised, bytes] : newer) {
        SCOPED_TRACE(raised);
        const Bytes stored(bytes.begin(), bytes.end());
        ASSERT_FALSE(Load(stored));
        EXPECT_EQ(game.App().GameLoadOutcome(), SaveFile::LoadResult::TooNew);
        EXPECT_EQ(game.Files().ReadAllBytes(path), stored);
        EXPECT_FALSE(game.Files().Exists(keptPath));
        // The game stays on a blank user, as for a file refused at its first byte.
        EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Soft"), 0u);
        ASSERT_TRUE(game.User().GetCurrentSlot<TestSlot>());
        // The raised part may come late in the file, as the slot's own does, so parts read before
        // it must not remain in play either.
        EXPECT_THAT(game.User().GetCurrentSlot<TestSlot>()->scores, testing::IsEmpty());
        EXPECT_FALSE(game.Save()) << "nothing is written over it";
    }
    // The refusal does not outlast the file: once a readable one is in place, the same game loads
    // it.
    EXPECT_TRUE(Load(whole));
    EXPECT_EQ(game.User().GetCurrentSlot<TestSlot>()->scores, scores);
}

TEST_F(RealSave, HoldsOneMomentOfAWalletThatKeepsChanging) {
    const auto exchangeOne = [this] {
        game.Wallet().SpendOfCurrency("Soft", 1);
        game.Wallet().EarnOfCurrency("Hard", 1);
    };
    // The wallet goes from 1000 to 999 Soft before the request and gains its 1 Hard after it. The
    // request alone would give 999 and 0, and one exchange later it is 998 and 2, so 999 with 1
    // fits just the moment between.
    game.Wallet().SpendOfCurrency("Soft", 1);
    game.App().RequestSaveGame();
    game.Wallet().EarnOfCurrency("Hard", 1);
    while (game.App().IsLoadingOrSaving()) {
        game.World().Step();
        exchangeOne();
    }

    const UserWallet& saved = game.Restart().Wallet();
    EXPECT_EQ(saved.GetQuantityOfCurrency("Soft"), 999u);
    EXPECT_EQ(saved.GetQuantityOfCurrency("Hard"), 1u);
}

}  // namespace
