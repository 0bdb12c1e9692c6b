/*
 * Starts the game for the screen tests with a UI addon and a few windows written here as content
 * documents. Most of these derive from the game's own content and override only what a test needs.
 * Tests then reach windows by name: Cfg turns the name into a configuration, and Go navigates to
 * it and waits until all is at rest.
 */
#include "tests/game/screens/ScreensFixture.h"

#include "engine/content/Content.h"
#include "engine/content/Template.h"

namespace Testing {

using namespace RozuVeviviv;

namespace {

constexpr char Addon[] = R"(
class: UIBackendAddonConfig
LocaleDomain: zephon
CanvasTemplate: {components: {RectTransform: , Canvas: }}
InitialWindow: windows/M100_Home
UnLoadStrategy: All
LoadingWindow: windows/Loading
WindowsCfg: [windows/M100_Home, windows/Loading, windows/M400_GamePlay, windows/M401_GamePlay, windows/G000_HUD,
             windows/G001_Pause, windows/P001_Settings, windows/AppExit, windows/P402_Error, test/pause,
             test/settings]
)";

// The list without rewards has just the time and UI addons; the longer one adds balance, ads and
// rewards. The UI comes last in both.
std::vector<std::string> Addons(bool withRewards) {
    if (!withRewards)
        return {"addons/time", "test/ui"};
    return {"addons/time", "addons/balance", "addons/ads#Backend", "addons/ads#Ads", "addons/rewards", "test/ui"};
}

}  // namespace

ScreensTest::ScreensTest(bool withRewards)
    : game{{.addons = Addons(withRewards),
            .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                       {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}},
            .prepare = [](TestWorld& world) {
                // The addon list names test/ui, which exists only through this call, so it belongs
                // in the prepare step.
                world.AddDocument("test/ui", Addon);
                // The pause with a way to the inventory, and a garage button that opens the quit popup.
                world.AddDocument("test/pause", "{from: windows/G001_Pause, TemplatePath: test/pause-view}");
                world.AddDocument("test/pause-view", R"(
from: screens/pause
components:
  G001_PauseWindowViewController: {InventoryWindowCfg: windows/P001_Settings}
children:
  Panel/Body/Columns/Actions/Garage:
    components:
      InputWindowNavigation: {WindowCfg: windows/AppExit, WindowConfiguration: , UseLoadingWindow: false, OnActionEvent: []}
)");
                // The settings with a third language.
                world.AddDocument("test/settings", "{from: windows/P001_Settings, TemplatePath: test/settings-view}");
                // The settings tests rely on this order and on these icons; French is shown by the
                // star.
                world.AddDocument("test/settings-view", R"(
from: screens/settings
components:
  P001_SettingsWindowViewController:
    Languages:
      - {Language: English, Sprite: ui/icons#flag-english}
      - {Language: Spanish, Sprite: ui/icons#flag-spanish}
      - {Language: French, Sprite: ui/icons#star}
)");
                // A store window, and a bar that knows it.
                world.AddDocument("test/store", "{class: WindowConfiguration}");
                world.AddDocument(
                    "test/store-bar",
                    "{from: ui/windows/navigation-bar, components: {NavigationBar: {P900_Store: test/store}}}");
            }}} {
    // The settings tests read the mixer through the audio manager, so it must exist before a test
    // body runs.
    Engine::LoadAsset<Engine::Template>("audio/manager")->Instantiate();
    Rest();
}

// Names under test/ are used as they stand, others get the folder in front: P001_Settings becomes
// windows/P001_Settings.
WindowCfgPtr ScreensTest::Cfg(const std::string& name) {
    return Engine::LoadAsset<WindowConfiguration>(name.starts_with("test/") ? name : "windows/" + name);
}

void ScreensTest::Go(const std::string& name, ViewCfgPtr configuration) {
    Windows().NavigateTo(Cfg(name), std::move(configuration));
    // Views are loaded while the game runs. View dereferences the window it finds, so it may be
    // called only after this.
    Rest();
}

}  // namespace Testing
