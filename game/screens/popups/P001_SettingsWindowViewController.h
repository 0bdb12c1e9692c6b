/*
 * Declares the settings popup and the record for one offered language. The widgets and handlers
 * are listed in ENGINE_CLASS, while the loaded settings, the current language and the loading flag
 * stay private. Handlers rely on Ignoring to tell whether a value may be stored.
 */
#pragma once

#include "engine/platform/Culture.h"
#include "ui/windows/WindowViewController.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
class Text;
class Toggle;
}  // namespace Engine

namespace RozuVeviviv {
class UIAddonData;
}

namespace QOR::ZEPHON {
class ZEPHONAppConfig;
}

namespace QOR::ZEPHON::UI::Windows {

/// A language that the settings offer, with its flag.
struct LanguageDef {
    Engine::DeviceLanguage Language = Engine::DeviceLanguage::English;
    std::shared_ptr<Engine::Sprite> Sprite;

    ENGINE_RECORD(LanguageDef, Language, Sprite)
};

/// The player's settings: units, language, volumes and the driving controls. Each change takes effect at once; they
/// are saved when the popup closes.
class P001_SettingsWindowViewController : public RozuVeviviv::PopupWindowViewController {
public:
    using OnUnitsChanged = Engine::Event<>;

    Engine::Ref<Engine::Text> PopupTitleLabel, UnitsTitleLabel, UnitsValueLabel, LanguageLabel, AudioTitleLabel;
    Engine::Ref<Engine::Image> LanguageImage;
    // m_currentLocale points at an element, so adding or removing languages while the popup is in
    // use would leave it dangling.
    std::vector<LanguageDef> Languages;  ///< In the order in which the button goes through them.
    Engine::Ref<Engine::Slider> FxVolumeSlider, MusicVolumeSlider, EngineVolumeSlider;
    // One toggle for each control scheme; DynamicConfigure switches on the one that is saved.
    Engine::Ref<Engine::Toggle> Arrrows, Steering, Acelerometer;
    Engine::Ref<Engine::Slider> ControlSensibilitySlider;

    /// Told after every change of units.
    static inline OnUnitsChanged unitsChangedEvent;

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    // Fetches the app settings again each time, so a handler never writes to a set that has been
    // replaced before the popup was configured.
    void DynamicConfigure() override;
    void OnHide() override;

    // An on/off switch arrives as a float here, with 1 for on.
    void ToggleSaveOnCloudHandler(float value);
    void ToggleEnableNotificationsHandler(float value);
    void ToggleFxVolumeHandler(float value);
    void ToggleMusicVolumeHandler(float value);
    void ToggleEngineVolumeHandler(float value);
    void ToggleArrowsControl();
    void ToggleWheelControl();
    void ToggleAcelerometerControl();
    void ToggleControlSensibilityHandler(float value);
    void ChangeSpeedDisplayHandler();
    void ChangeLocaleHandler();

    // Both redraw from the stored choice and change no setting, so they may be called at any time.
    void UpdateUnitsUI();
    void UpdateLocaleUI();

    ENGINE_CLASS(P001_SettingsWindowViewController, PopupWindowViewController, PopupTitleLabel, UnitsTitleLabel,
                 UnitsValueLabel, LanguageLabel, AudioTitleLabel, LanguageImage, Languages, FxVolumeSlider,
                 MusicVolumeSlider, EngineVolumeSlider, Arrrows, Steering, Acelerometer, ControlSensibilitySlider,
                 ToggleSaveOnCloudHandler, ToggleEnableNotificationsHandler, ToggleFxVolumeHandler,
                 ToggleMusicVolumeHandler, ToggleEngineVolumeHandler, ToggleArrowsControl, ToggleWheelControl,
                 ToggleAcelerometerControl, ToggleControlSensibilityHandler, ChangeSpeedDisplayHandler,
                 ChangeLocaleHandler)

private:
    // True while the widgets are being filled and whenever there are no settings; handlers that
    // pass it may use m_appCfg without a test of their own.
    bool Ignoring() const { return m_loadingCFG || !m_appCfg; }

    // Shared with the app, so a change made here is what the app later saves.
    std::shared_ptr<ZEPHONAppConfig> m_appCfg;
    std::shared_ptr<RozuVeviviv::UIAddonData> m_uiCfg;
    // Not owned: an element of Languages, or null until DynamicConfigure has found UI settings and
    // at least one language.
    const LanguageDef* m_currentLocale = nullptr;
    bool m_loadingCFG = false;
};

}  // namespace QOR::ZEPHON::UI::Windows
