/*
 * Opens the home screen with differing records while the loading window is up, and checks when
 * that window goes away.
 */
#include "game/screens/windows/ZEPHONWindowViewController.h"
#include "tests/game/screens/ScreensFixture.h"

namespace QOR::ZEPHON::UI {
namespace {

using namespace Engine;
using namespace RozuVeviviv;
using Testing::ScreensTest;

using BootScreens = ScreensTest;

TEST_F(BootScreens, HomeTakesTheLoadingWindowAwayOnlyWhenItsRecordSaysSo) {
    Go("M400_GamePlay");
    Windows().ShowLoading();
    auto keep = std::make_shared<Windows::ZEPHONWindowViewConfiguration>();
    Go("M100_Home", keep);
    EXPECT_TRUE(Windows().IsLoadingWindowShown());
    Go("M400_GamePlay");
    // Without any record the loading window stays too, just as with a default one. Each round
    // leaves for the zone screen first, so that home is entered anew.
    Go("M100_Home");
    EXPECT_TRUE(Windows().IsLoadingWindowShown());
    Go("M400_GamePlay");
    auto hide = std::make_shared<Windows::ZEPHONWindowViewConfiguration>();
    hide->HideLoading = true;
    Go("M100_Home", hide);
    EXPECT_FALSE(Windows().IsLoadingWindowShown());
}

}  // namespace
}  // namespace QOR::ZEPHON::UI
