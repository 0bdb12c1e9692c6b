#include "tests/fixtures/TestGame.h"

#include <random>

namespace {

using namespace RozuVeviviv;
using Engine::Bytes;
using Testing::TestGame;
using Testing::TestSlot;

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
        game.Files().Delete(keptPath);
        game.Files().Write(path, bytes);
        const bool loaded = game.Load();
        while (game.App().IsLoadingOrSaving())
            game.World().GetRuntime().Step(1.);
        return loaded;
    }

    TestGame game{{.addons = {"addons/time"}, .fields = {{"logLevel", "L6_DISABLED"}}}};
    const Engine::Path path = game.PathOf("ZEPHON.dat");
    const Engine::Path keptPath = game.PathOf("ZEPHON.dat.corrupt");
    const std::vector<int> scores = {3, 1, 4, 1, 5};
    Bytes whole;
};

TEST_F(RealSave, CutAtAnyLengthItIsKeptAsideAndANewGameStarts) {
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        ASSERT_FALSE(Load(cut)) << length;
        ASSERT_EQ(game.Files().ReadAllBytes(keptPath), cut);
        ASSERT_TRUE(game.User().IsNew);
    }
    EXPECT_TRUE(Load(whole));
}

TEST_F(RealSave, DamagedAtRandomItLoadsAUsableUserOrIsNotLost) {
    std::mt19937 random(7);
    for (int round = 0; round < 1500; ++round) {
        SCOPED_TRACE(round);
        Bytes damaged = whole;
        damaged[random() % whole.size()] = static_cast<std::uint8_t>(round % 3 == 0 ? 0 : random());
        if (Load(damaged)) {
            ASSERT_TRUE(game.User().Wallet);
            const auto slot = game.User().GetCurrentSlot<TestSlot>();
            ASSERT_TRUE(slot);
            ASSERT_EQ(slot->scores, scores);
        } else {
            ASSERT_EQ(game.Files().ReadAllBytes(game.Files().Exists(keptPath) ? keptPath : path), damaged);
        }
    }
}

TEST_F(RealSave, HoldsOneMomentOfAWalletThatKeepsChanging) {
    const auto exchangeOne = [this] {
        game.Wallet().SpendOfCurrency("Soft", 1);
        game.Wallet().EarnOfCurrency("Hard", 1);
    };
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
