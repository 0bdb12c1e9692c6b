/*
 * Checks that the settings popup, the app's configuration and the audio mixer agree. The tests set
 * or read the configuration directly, work the popup through its sliders, toggles and handlers,
 * and compare both sides. A change acts on the configuration at once, while closing the popup is
 * what saves it, so the saved values are checked only after a close and a restart.
 */
#include "core/app/GameApp.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/content/Content.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/EnumNames.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/screens/popups/P001_SettingsWindowViewController.h"
#include "tests/game/screens/ScreensFixture.h"

namespace QOR::ZEPHON::UI::Windows {
namespace {

using namespace Engine;
using namespace RozuVeviviv;

class SettingsPopup : public Testing::ScreensTest {
protected:
    // Looked up at every call and not kept, so it is also right after game.Restart().
    static ZEPHONAppConfig& Config() { return *GameApp::Instance()->GetAppData<ZEPHONAppConfig>(); }
    static UIAddonData& Language() {
        return *GameApp::Instance()->GetAppData()->GetAddonData<UIAddonData>(UIBackendAddon::ADDON_TOKEN);
    }
    // The level the mixer really has, as opposed to the slider value in the configuration.
    static float Level(const char* parameter) {
        return ManagerAudio::Instance()->masterAudioMixer->GetFloat(parameter);
    }

    P001_SettingsWindowViewController& Open() {
        Go("P001_Settings");
        return View<P001_SettingsWindowViewController>("P001_Settings");
    }
};

TEST_F(SettingsPopup, OpeningShowsTheSettingsAndChangesNothing) {
    struct Case {
        ControlSquema saved;
        const char* shown;
    };
    // The value 7 is no named control scheme: the popup must fall back to showing the arrows, yet
    // leave the 7 as it is.
    for (const Case& test : {Case{ControlSquema::Wheel, "Wheel"}, Case{ControlSquema::Acelerometer, "Tilt"},
                             Case{static_cast<ControlSquema>(7), "Arrows"}}) {
        // Four different values, so a slider tied to the wrong setting is noticed.
        Config().FxVolume = 0.25f, Config().MusicVolume = 0.5f, Config().CarFxVolume = 0.75f;
        Config().ControlSensitivity = 0.9f;
        Config().Control = test.saved;
        // Taken after the configuration is written but before the popup opens, so any level that
        // opening sets would show as a difference.
        const std::string levels = fmt::format("{} {} {}", Level("Vol_FX_UI"), Level("Vol_MUSIC"), Level("Vol_FX_CAR"));
        P001_SettingsWindowViewController& popup = Open();
        EXPECT_FLOAT_EQ(popup.FxVolumeSlider->Value(), 0.25f);
        EXPECT_FLOAT_EQ(popup.MusicVolumeSlider->Value(), 0.5f);
        EXPECT_FLOAT_EQ(popup.EngineVolumeSlider->Value(), 0.75f);
        EXPECT_FLOAT_EQ(popup.ControlSensibilitySlider->Value(), 0.9f);
        // If neither the arrows nor the wheel is on, this falls through to the tilt toggle.
        const Ref<Toggle> on = popup.Arrrows->IsOn()    ? popup.Arrrows
                               : popup.Steering->IsOn() ? popup.Steering
                                                        : popup.Acelerometer;
        EXPECT_EQ(on->GetSceneObject().Name(), test.shown);
        EXPECT_EQ(Config().Control, test.saved) << "the toggles moved, the setting did not";
        EXPECT_FLOAT_EQ(Config().FxVolume, 0.25f);
        EXPECT_EQ(fmt::format("{} {} {}", Level("Vol_FX_UI"), Level("Vol_MUSIC"), Level("Vol_FX_CAR")), levels);
        popup.ClosePopup();
        Rest();
    }
}

TEST_F(SettingsPopup, ChangesActAtOnceAndClosingSavesThem) {
    P001_SettingsWindowViewController& popup = Open();
    popup.MusicVolumeSlider->SetValue(0.f);
    EXPECT_FLOAT_EQ(Config().MusicVolume, 0.f);
    // A slider at zero must take the music down to the mixer's mute level or below it.
    EXPECT_LE(Level("Vol_MUSIC"), ManagerAudio::Instance()->muteVolume);
    popup.Steering->SetIsOn(true);
    EXPECT_EQ(Config().Control, ControlSquema::Wheel);
    // The handler takes a number, and 0 means off.
    popup.ToggleSaveOnCloudHandler(0.f);
    EXPECT_FALSE(Config().SaveOnCloud);

    int saves = 0;
    Testing::EventLog listener;
    // Adds one for a successful save and nothing for a failed one.
    GameApp::Instance()->OnCFGSavedEvent.AddListener(&listener, [&saves](bool ok) { saves += ok; });
    popup.ClosePopup();
    Rest();
    // The save has to finish before it can be counted.
    game.Settle();
    EXPECT_EQ(saves, 1);
    EXPECT_LE(Level("Vol_FX_CAR"), ManagerAudio::Instance()->muteVolume) << "closing leaves the car's sounds muted";

    // Even without a change.
    Open().ClosePopup();
    Rest();
    game.Settle();
    EXPECT_EQ(saves, 2);
    // Starts again from what was saved, so the wheel and the silent music must come back from
    // storage.
    game.Restart();
    EXPECT_EQ(Config().Control, ControlSquema::Wheel);
    EXPECT_FLOAT_EQ(Config().MusicVolume, 0.f);
}

TEST_F(SettingsPopup, UnitsToggleAndTellTheirListeners) {
    P001_SettingsWindowViewController& popup = Open();
    Testing::EventLog listener;
    int told = 0;
    // The event is static: it belongs to the class and not to the popup that is open.
    P001_SettingsWindowViewController::unitsChangedEvent.AddListener(&listener, [&told] { ++told; });
    EXPECT_EQ(popup.UnitsValueLabel->text, "KM/H");
    popup.ChangeSpeedDisplayHandler();
    EXPECT_EQ(Config().Units, DisplayUnits::MpH);
    EXPECT_EQ(popup.UnitsValueLabel->text, "MPH");
    popup.ChangeSpeedDisplayHandler();
    EXPECT_EQ(Config().Units, DisplayUnits::KmH);
    // One call per press. The second press returns to KM/H and still has to be told.
    EXPECT_EQ(told, 2);
}

TEST_F(SettingsPopup, TheLanguageButtonGoesRoundTheOfferedLanguages) {
    const auto open = [this]() -> P001_SettingsWindowViewController& {
        Go("test/settings");
        return View<P001_SettingsWindowViewController>("test/settings");
    };
    const auto shown = [](const P001_SettingsWindowViewController& popup) {
        // Sprites are compared by identity, which works because loading the same name gives the
        // same sprite. A flag that matches none of the three gives "?".
        const std::shared_ptr<Sprite>& flag = popup.LanguageImage->sprite;
        for (const char* name : {"flag-english", "flag-spanish", "star"})
            if (flag == LoadAsset<Sprite>(std::string("ui/icons#") + name))
                return std::string(name);
        return std::string("?");
    };

    // Set before the popup opens, as that is when it picks the flag to show.
    Language().Locale = DeviceLanguage::Spanish;
    P001_SettingsWindowViewController& popup = open();
    EXPECT_EQ(shown(popup), "flag-spanish");
    std::string order;
    for (int press = 0; press < 3; ++press) {
        popup.ChangeLocaleHandler();
        order += shown(popup) + " " + std::string(EnumName(Language().Locale)) + ", ";
    }
    // From Spanish the button goes to French, wraps round to English and is back at Spanish after
    // three presses. Each step changes flag and locale together.
    EXPECT_EQ(order, "star French, flag-english English, flag-spanish Spanish, ");
    // The title follows the language while the popup stays open.
    EXPECT_EQ(popup.PopupTitleLabel->text, "Ajustes");
    popup.ClosePopup();
    Rest();

    // A saved language that is not offered shows the first one, and the button goes on from there.
    Language().Locale = DeviceLanguage::German;
    P001_SettingsWindowViewController& again = open();
    EXPECT_EQ(shown(again), "flag-english");
    again.ChangeLocaleHandler();
    // The popup had settled on the first language, English, so one press leads to the second.
    EXPECT_EQ(Language().Locale, DeviceLanguage::Spanish);
}

}  // namespace
}  // namespace QOR::ZEPHON::UI::Windows
