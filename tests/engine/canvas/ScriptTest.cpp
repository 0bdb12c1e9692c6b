/*
 * Plays scripts of one command a line against the sampler screen, and checks that they reach only
 * what is on view and uncovered. The player keeps its state from one Play to the next.
 */
#include "engine/canvas/Canvas.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "tools/script/Player.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ScriptedFingers : public testing::Test {
protected:
    ScriptedFingers() { Engine::LoadAsset<Engine::Template>("ui/sampler")->Instantiate().KeepAcrossScenes(); }

    Script::Player player;
};

TEST_F(ScriptedFingers, ReachOnlyWhatAPlayerCould) {
    player.Play(R"(
        expect /controls has Buy
        expect /controls lacks Locked
        expect /controls lacks Trophy
        drag List -600 0
        wait 1
        expect /controls has Trophy
        expect /texts lacks Not enough gold
        press TopBar/Settings
        expect /controls has Buy
        release TopBar/Settings
        expect /texts has Not enough gold
    )");
    // The popup opened by Settings is still up from the script above and covers Buy, which is why
    // Close has to be tapped before Buy below.
    EXPECT_THAT([&] { player.Play("tap Buy"); }, ThrowsMessage<Script::Failure>(HasSubstr("covered")));
    EXPECT_THAT([&] { player.Play("key Upp down"); }, ThrowsMessage<Script::Failure>(HasSubstr("no key")));
    player.Play("tap Close\ntap Buy\nkey Left Shift down\nmonkey 10");
}

}  // namespace
