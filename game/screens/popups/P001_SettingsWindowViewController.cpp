/*
 * Shows the player's settings and writes each change straight back into the shared settings
 * objects. DynamicConfigure loads the saved values into the widgets with m_loadingCFG raised, and
 * the handlers check Ignoring first, so loading is not taken for a change by the player. Volume
 * handlers also pass the value to the audio manager, and the unit and language handlers reload the
 * translations. OnHide asks the app to save everything.
 */
#include "game/screens/popups/P001_SettingsWindowViewController.h"

#include "core/app/GameApp.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "ui/UIBackendAddon.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

namespace {

// May be empty, so callers test it; a volume is then still stored, only not heard at once.
Engine::Ref<ManagerAudio> Audio() {
    return ManagerAudio::ValidInstance();
}

}  // namespace

void P001_SettingsWindowViewController::OnInitialize() {
    PopupWindowViewController::OnInitialize();
    const auto app = GameApp::ValidInstance();
    // Without an app m_appCfg stays null, and Ignoring then turns every handler into a no-op.
    if (!app)
        return;
    m_appCfg = app->GetAppData<ZEPHONAppConfig>();
    const auto appData = app->GetAppData();
    m_uiCfg = appData ? appData->GetAddonData<UIAddonData>(UIBackendAddon::ADDON_TOKEN) : nullptr;
}

void P001_SettingsWindowViewController::OnTerminate() {
    m_appCfg = nullptr;
    m_uiCfg = nullptr;
    PopupWindowViewController::OnTerminate();
}

void P001_SettingsWindowViewController::DynamicConfigure() {
    PopupWindowViewController::DynamicConfigure();
    // Start-up may have replaced the settings since the popup was loaded.
    if (const auto app = GameApp::ValidInstance())
        m_appCfg = app->GetAppData<ZEPHONAppConfig>();
    if (!m_appCfg)
        return;
    // Setting a slider or toggle may call its handler, which would write values back while the
    // rest are still loading. The flag has to be up before the first SetValue and down after the
    // last.
    m_loadingCFG = true;
    if (FxVolumeSlider)
        FxVolumeSlider->SetValue(m_appCfg->FxVolume);
    if (MusicVolumeSlider)
        MusicVolumeSlider->SetValue(m_appCfg->MusicVolume);
    if (EngineVolumeSlider)
        EngineVolumeSlider->SetValue(m_appCfg->CarFxVolume);
    // Arrows are the fallback: any Control value other than Wheel or Acelerometer switches them
    // on.
    Engine::Ref<Engine::Toggle> scheme = Arrrows;
    if (m_appCfg->Control == ControlSquema::Wheel)
        scheme = Steering;
    else if (m_appCfg->Control == ControlSquema::Acelerometer)
        scheme = Acelerometer;
    if (scheme)
        scheme->SetIsOn(true);
    if (ControlSensibilitySlider)
        ControlSensibilitySlider->SetValue(m_appCfg->ControlSensitivity);
    if (m_uiCfg && !Languages.empty()) {
        // A saved language that is not offered shows the first one offered.
        m_currentLocale = &Languages.front();
        for (const LanguageDef& language : Languages)
            if (language.Language == m_uiCfg->Locale) {
                m_currentLocale = &language;
                break;
            }
    }
    m_loadingCFG = false;
}

void P001_SettingsWindowViewController::OnTranslate() {
    PopupWindowViewController::OnTranslate();
    const auto set = [this](const Engine::Ref<Engine::Text>& label, const char* key) {
        if (label)
            label->text = TranslationMgr->GetString(key);
    };
    set(PopupTitleLabel, "STR_SETTINGS_TITLE");
    set(UnitsTitleLabel, "STR_UNITS");
    set(LanguageLabel, "STR_LANGUAGE");
    set(AudioTitleLabel, "STR_AUDIO");
    // These two depend on the player's choice and not on a fixed key, so they have methods that
    // the handlers call as well.
    UpdateUnitsUI();
    UpdateLocaleUI();
}

void P001_SettingsWindowViewController::UpdateUnitsUI() {
    // May be called before the settings or the translations are there; the label then keeps its
    // text.
    if (UnitsValueLabel && m_appCfg && TranslationMgr)
        UnitsValueLabel->text =
            TranslationMgr->GetString(m_appCfg->Units == DisplayUnits::MpH ? "STR_M_H" : "STR_KM_H");
}

void P001_SettingsWindowViewController::UpdateLocaleUI() {
    if (LanguageImage && m_currentLocale)
        LanguageImage->sprite = m_currentLocale->Sprite;
}

void P001_SettingsWindowViewController::ToggleSaveOnCloudHandler(float value) {
    // Only exactly 1 counts as on; 0.5 would store false.
    if (!Ignoring())
        m_appCfg->SaveOnCloud = value == 1.f;
}

void P001_SettingsWindowViewController::ToggleEnableNotificationsHandler(float value) {
    if (!Ignoring())
        m_appCfg->EnabledNotifications = value == 1.f;
}

void P001_SettingsWindowViewController::ToggleFxVolumeHandler(float value) {
    if (Ignoring())
        return;
    // Stored before it is played, so the choice is kept even without an audio manager.
    m_appCfg->FxVolume = value;
    if (const auto audio = Audio())
        audio->SetFxVolume(value);
}

void P001_SettingsWindowViewController::ToggleMusicVolumeHandler(float value) {
    if (Ignoring())
        return;
    m_appCfg->MusicVolume = value;
    if (const auto audio = Audio())
        audio->SetMusicVolume(value);
}

void P001_SettingsWindowViewController::ToggleEngineVolumeHandler(float value) {
    if (Ignoring())
        return;
    // The slider called engine volume drives CarFxVolume, both in the settings and in the audio
    // manager.
    m_appCfg->CarFxVolume = value;
    if (const auto audio = Audio())
        audio->SetCarFxVolume(value);
}

void P001_SettingsWindowViewController::ToggleArrowsControl() {
    // Stores the scheme only; the toggles are not touched from here.
    if (!Ignoring())
        m_appCfg->Control = ControlSquema::Arrow;
}

void P001_SettingsWindowViewController::ToggleWheelControl() {
    if (!Ignoring())
        m_appCfg->Control = ControlSquema::Wheel;
}

void P001_SettingsWindowViewController::ToggleAcelerometerControl() {
    if (!Ignoring())
        m_appCfg->Control = ControlSquema::Acelerometer;
}

void P001_SettingsWindowViewController::ToggleControlSensibilityHandler(float value) {
    if (!Ignoring())
        m_appCfg->ControlSensitivity = value;
}

void P001_SettingsWindowViewController::ChangeSpeedDisplayHandler() {
    if (Ignoring())
        return;
    // Flips between the two units: KmH becomes MpH, and anything else becomes KmH.
    m_appCfg->Units = m_appCfg->Units == DisplayUnits::KmH ? DisplayUnits::MpH : DisplayUnits::KmH;
    UpdateUnitsUI();
    // The language stays the same; its texts are loaded again after the units have changed.
    if (TranslationMgr && m_uiCfg)
        TranslationMgr->LoadLocale(m_uiCfg->Locale);
    // Raised last, so that listeners find the new units already stored.
    unitsChangedEvent.Raise();
}

void P001_SettingsWindowViewController::ChangeLocaleHandler() {
    if (Ignoring() || !m_uiCfg || Languages.empty())
        return;
    // Entries are compared by address, since m_currentLocale points into Languages. With three
    // languages, index 2 gives (2 + 1) % 3 = 0, back to the first; a null m_currentLocale matches
    // nothing and also gives 0.
    std::size_t next = 0;
    for (std::size_t index = 0; index < Languages.size(); ++index)
        if (&Languages[index] == m_currentLocale)
            next = (index + 1) % Languages.size();
    m_currentLocale = &Languages[next];
    UpdateLocaleUI();
    // The new language has to be stored before LoadLocale, which is given the stored value.
    m_uiCfg->Locale = m_currentLocale->Language;
    if (TranslationMgr)
        TranslationMgr->LoadLocale(m_uiCfg->Locale);
}

void P001_SettingsWindowViewController::OnHide() {
    // One request on closing covers every change, so dragging a slider does not ask for a save at
    // each step.
    if (const auto app = GameApp::ValidInstance())
        app->RequestSaveAppData();
    if (const auto audio = Audio()) {
        // Car and gameplay effects are muted on the way out; the music is left alone.
        audio->MuteCarFx();
        audio->MuteGameplayFx();
    }
    PopupWindowViewController::OnHide();
}

}  // namespace QOR::ZEPHON::UI::Windows
