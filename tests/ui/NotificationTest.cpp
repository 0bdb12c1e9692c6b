/*
 * Follows notifications from sending to display, using a small kind of its own: data with a text,
 * a configuration that creates it and a view that shows it. The views' texts are what the tests
 * compare. Restarting the game in between shows what has been saved.
 */
#include "tests/ui/UiFixture.h"
#include "ui/notifications/NotificationManager.h"

namespace Testing {

using namespace Engine;
using namespace RozuVeviviv;

struct Memo : NotificationData {
    std::string text;

    // The text is declared as a saved value, since a waiting memo must still have it after a
    // restart.
    static void DeclareData(DataClass<Memo>& saved) {
        saved.Extends<NotificationData>("Test Memo", 3, 0);
        saved.Value("Text", &Memo::text, "");
    }
};

namespace {

struct MemoKind : NotificationConfiguration {
    // Ties this configuration to Memo. CreateNotificationImpl must return the same type, as the
    // casts in MemoView and Send rely on it.
    const std::type_info& HandledNotificationDataType() const override { return typeid(Memo); }
    std::shared_ptr<NotificationData> CreateNotificationImpl() const override { return MakeData<Memo>(); }
};

struct MemoView : NotificationViewController {
    std::string text;

    bool AutoTranslateOnEnable() const override { return false; }
    void DoTranslateImpl() override {}
    void InitializeImpl() override { text = static_cast<Memo&>(*m_notificationData).text; }
    // Clearing the text takes a closed view out of what Shown returns, even while the object still
    // exists.
    void OnNotificationCloseImpl() override { text.clear(); }
};

class Notifications : public UiTest {
protected:
    Notifications() {
        Start({.addonFields = "AllowedNotifications: [test/memo]", .prepare = [](TestWorld& world) {
                   // The types are registered before the document, which names MemoKind and
                   // MemoView.
                   world.Types().Add<Memo, MemoKind, MemoView>();
                   world.AddDocument("test/memo",
                                     "{class: MemoKind, NotificationTemplate: {components: {MemoView: }}}");
               }});
    }

    static void Send(std::string text) {
        const auto memo = LoadAsset<MemoKind>("test/memo")->CreateNotification();
        static_cast<Memo&>(*memo).text = std::move(text);
        memo->Send();
    }

    // Joins the texts of the views found, so two memos shown at once would give "firstsecond" and
    // fail the comparison.
    static std::string Shown() {
        std::string text;
        for (const auto& view : FindAll<MemoView>())
            text += view->text;
        return text;
    }
};

TEST_F(Notifications, WaitForAWindowThatAllowsThemAndSurviveARestart) {
    Go("Garage");
    for (const char* text : {"first", "second", "third"})
        Send(text);
    game->Run(6.);
    // Garage does not let the memos through, so all three are still waiting when the game
    // restarts.
    EXPECT_EQ(Shown(), "");

    game->Restart().Run(5.);
    EXPECT_EQ(Shown(), "first");
    FindFirst<MemoView>()->CloseNotifications();
    // Closing one memo brings up the next without any further run of the game.
    EXPECT_EQ(Shown(), "second");
    Go("Info");
    game->Run(6.);
    EXPECT_EQ(Shown(), "");

    game->Restart().Run(5.);
    // The third memo was held back by Info and survives the restart. The second has been shown and
    // does not come again.
    EXPECT_EQ(Shown(), "third");
}

TEST_F(Notifications, GoToWhoeverIsTheUserNow) {
    // Sent but not yet shown when its user is deleted. The exact comparison at the end proves that
    // it does not pass to the new user.
    Send("for the old user");
    game->App().UserMgr()->DelUser(game->User().Id, false);
    game->App().RequestNewGame();
    game->Run(0.2);
    Send("for the new user");
    game->Run(6.);
    EXPECT_EQ(Shown(), "for the new user");
}

}  // namespace
}  // namespace Testing
