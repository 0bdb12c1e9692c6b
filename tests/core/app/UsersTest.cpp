/*
 * Drives whole games through currency payments, save slots and user management, and checks the
 * results as well as the events raised. Take() hands over what the log has noted since the
 * previous Take(), so an expected list is complete and in order. Restart() carries the state over
 * to a new start, after which the tests ask the game again for its user and manager.
 */
#include "core/time/TimeManagerData.h"
#include "tests/fixtures/TestGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using testing::ElementsAre;

TEST(Wallet, PaymentsAreAllOrNothingAndEachChangeIsAnnounced) {
    TestGame game;
    UserWallet& wallet = game.Wallet();
    EventLog log;
    log.Watch("change", wallet.OnCurrencyChangeEvent);
    log.Watch("short", wallet.OnShortOnCurrencyEvent);

    EXPECT_TRUE(wallet.AddNewCurrencyTypeWithInitialAmount("Fuel", 100, 9999));
    EXPECT_FALSE(wallet.AddNewCurrencyTypeWithInitialAmount("Fuel", 50, 0));
    EXPECT_THAT(log.Take(), ElementsAre("change Fuel", "change Fuel"));

    EXPECT_FALSE(wallet.HasOfCurrencyAtLeast("Fuel", 130, false));
    // The shortage reported is 120 - 100 = 20, so the second attempt to add Fuel left the balance
    // alone. The query above lacked 30, but its false argument kept it from raising the event.
    EXPECT_FALSE(game.User().PayWithCurrency("Fuel", 120));
    // Currency names are case-sensitive: "fuel" is unknown, so even spending 0 of it fails, and
    // neither call raises an event.
    EXPECT_FALSE(wallet.SpendOfCurrency("fuel", 0) || wallet.EarnOfCurrency("fuel", 1));
    EXPECT_THAT(log.Take(), ElementsAre("short Fuel 20"));

    EXPECT_TRUE(game.User().PayWithCurrency("Fuel", 100));
    EXPECT_EQ(wallet.GetQuantityOfCurrency("Fuel"), 0u);
    EXPECT_THAT(log.Take(), ElementsAre("change Fuel"));
}

TEST(Wallet, AFortuneDoesNotWrapAround) {
    TestGame game;
    game.Wallet().EarnOfCurrency("Hard", 4'000'000'000);
    // The sum of 8'000'000'000 stops at the largest 32-bit value; wrapping would leave
    // 3'705'032'704.
    game.Wallet().EarnOfCurrency("Hard", 4'000'000'000);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency("Hard"), 4'294'967'295u);
}

TEST(Users, DeletingTheCurrentSlotLeavesNoneUntilOneIsChosen) {
    TestGame game;
    UserData& user = game.User();
    EventLog log;
    log.Watch("added", game.App().OnNewSlotEvent);
    log.Watch("deleted", game.App().OnDelSlotEvent);

    // An id that belongs to no slot is still announced, as "deleted False".
    user.DelSlot(ShortGuid::NewGuid());
    user.DelSlot(user.CurrentSlotId);
    const ShortGuid chosen = ShortGuid::NewGuid();
    user.AddSlot(chosen);
    user.AddSlot();
    // Adding slots does not select one. Passing true to GetSlot makes the chosen slot current.
    EXPECT_EQ(user.GetCurrentSlot<TestSlot>(), nullptr);
    const auto slot = user.GetSlot<TestSlot>(chosen, true);
    EXPECT_EQ(user.GetCurrentSlot<TestSlot>(), slot);

    user.ClearSlots();
    EXPECT_EQ(user.NumSlots(), 0);
    EXPECT_THAT(log.Take(),
                ElementsAre("deleted False", "deleted True", "added", "added", "deleted True", "deleted True"));
}

TEST(Users, ASaveFromBeforeAnAddonGainsItsPart) {
    TestGame game;
    // The addon joins the settings after the user was made, so its data has to be added to a user
    // that comes from a save.
    game.GetSettings().addons = {"addons/time"};
    EXPECT_FALSE(game.Restart().User().IsNew);
    EXPECT_TRUE(game.User().GetAddonData<TimeManagerAddonUserData>("TimeManager"));
}

TEST(Users, AUserWithoutANameIsNotLoaded) {
    TestGame game;
    game.User().Name.clear();
    game.Save();
    EXPECT_TRUE(game.Restart().User().IsNew);
    EXPECT_EQ(game.User().Name, "Player Name");
}

TEST(Users, TheSingleUserMustGoBeforeAnotherCanCome) {
    TestGame game;
    UserManager& users = *game.App().UserMgr();
    const ShortGuid first = game.User().Id;
    users.AddNewUser(false, true);
    users.DelUser(ShortGuid::NewGuid(), false);
    EXPECT_THAT(users.GetUserIds(), ElementsAre(first));

    users.DelUser(first, false);
    users.AddNewUser(true, true);
    const ShortGuid second = game.User().Id;
    EXPECT_NE(second, first);
    EXPECT_EQ(game.Restart().User().Id, second);
}

TEST(Users, SeveralShareOneSaveThatRemembersWhoIsPlaying) {
    TestGame game{{.fields = {{"UserManagerClassName", "RozuVeviviv.Core.SaveGame.MultiUserManager"}}}};
    const ShortGuid first = game.User().Id;
    game.Wallet().EarnOfCurrency("Soft", 7);
    game.App().UserMgr()->AddNewUser(true, true);
    const ShortGuid second = game.User().Id;

    // The manager is fetched after the restart, and the user added last is still the current one.
    UserManager& users = *game.Restart().App().UserMgr();
    EXPECT_THAT(users.GetUserIds(), ElementsAre(first, second));
    EXPECT_EQ(game.User().Id, second);
    EXPECT_EQ(game.User().postLoads, 1);
    users.DelUser(second, false);
    EXPECT_EQ(users.GetCurrentUser(), nullptr);
    EXPECT_EQ(users.SetCurrentUser(first)->Wallet->GetQuantityOfCurrency("Soft"), 7u);

    game.Quit();
    // A save cut to 100 bytes must still let the game start with one user.
    std::filesystem::resize_file(game.PathOf("ZEPHON.dat"), 100);
    EXPECT_EQ(game.Restart().App().UserMgr()->GetUserIds().size(), 1u);
}

}  // namespace
