/*
 * Checks the screens that can hold up the start of the game: the terms and the permission request.
 * Each test stops the game at an early stage, answers the screen by tapping its buttons, and
 * checks whether the game becomes ready.
 */
#include "core/gates/Gates.h"
#include "engine/platform/Device.h"
#include "standins/permissions/DesktopPermissionHelper.h"
#include "tests/fixtures/TestGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using Standins::DesktopPermissionHelper;
using enum TestGame::Stage;

TEST(Gates, TheTermsHoldUpEveryStartUntilTheyAreAccepted) {
    TestGame game{{.fields = {{"COPPATemplate", "gates/terms"}}, .stage = Created}};
    game.Tap("QuitApp");
    EXPECT_TRUE(game.World().GetRuntime().IsQuitRequested());
    EXPECT_FALSE(game.App().IsReady());

    // Quitting from the terms was no acceptance, so they are shown again here. The language is set
    // before the first frames run, so that the window picks it up.
    game.Restart(Created);
    Engine::Service<Engine::Device>().Language = Engine::DeviceLanguage::Spanish;
    game.Run(1);
    EXPECT_EQ(Engine::FindFirst<COPPAWindow>()->AcceptButtonLabel->text, "ACEPTAR");
    game.Tap("AcceptTerms");
    game.RunTo(Ready);
    EXPECT_FALSE(Engine::FindFirst<COPPAWindow>());
    // Becoming ready without a tap shows that the acceptance was stored.
    game.Restart(Ready);
}

TEST(Gates, APermissionThatIsNotGrantedIsAskedForOnceWhateverTheAnswer) {
    // The empty answer lets the helper grant. The last two are malformed, one without a number and
    // one without a separator, and have to count as not granted even though they contain the word.
    const struct {
        const char* answer;
        bool asks;
        bool opensSettings;
    } cases[] = {{"", false, false},
                 {"0|DENIED", true, false},
                 {"0|DENIED_NEVER_ASK_AGAIN", true, true},
                 {"x|GRANTED", true, false},
                 {"GRANTED", true, false}};
    TestGame game{{.fields = {{"Android6PermissionsTemplate", "gates/permissions"}}, .stage = Created}};
    for (const auto& [answer, asks, opensSettings] : cases) {
        SCOPED_TRACE(answer);
        const auto helper = game.Restart(Created)
                                .World()
                                .Instantiate("from: standins/permissions")
                                .GetComponent<DesktopPermissionHelper>();
        helper->answer = answer;
        game.Run(0.5);
        EXPECT_EQ(game.App().IsReady(), !asks);
        if (asks)
            game.Tap("AcceptPermission");
        // The helper repeats the same answer after the tap, so reaching this stage shows that a
        // second refusal does not hold up the start.
        game.RunTo(Ready);
        EXPECT_FALSE(game.CanTap("AcceptPermission"));
        EXPECT_EQ(helper->HasOpenedAppSettings(), opensSettings);
    }
}

}  // namespace
