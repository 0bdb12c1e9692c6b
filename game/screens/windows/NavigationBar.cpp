/*
 * Lays out the two bars and the title for the window that owns them. Initialize stores that
 * window, compares it with the known windows and passes one set of flags to each bar, then has the
 * title translated. InputBack and DoTranslateImpl compare against the same stored window, so both
 * depend on Initialize having run.
 */
#include "game/screens/windows/NavigationBar.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace QOR::ZEPHON::UI::Windows::Components {

namespace {

void Show(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

void Allow(const Engine::Ref<Engine::Button>& button, bool allowed) {
    if (button)
        button->SetInteractable(allowed);
}

}  // namespace

void NavigationBar::Initialize(RozuVeviviv::WindowCfgPtr windowCfg) {
    m_windowCfg = std::move(windowCfg);
    m_isInitialized = true;
    // Is fails for an unset reference, so a null window matches no branch. A window that fits none
    // leaves both bars as they already were.
    if (Is(G001_Pause) || Is(G101_Pause)) {
        ConfigureTopBar(false, true, false, true, false, false);
        ConfigureLeftBar(false, false, false, false, false, false);
    } else if (Is(M100_Home)) {
        ConfigureTopBar(true, true, false, false, true, true);
        // The first two flags show the bar and its buttons, the other four say which entries can
        // be pressed. Here canGoHome is the only false one: Home stays in view but cannot be
        // pressed.
        ConfigureLeftBar(true, true, false, true, true, true);
    } else if (Is(M200_Garage)) {
        ConfigureTopBar(true, false, false, false, true, true);
        ConfigureLeftBar(true, true, true, false, true, true);
    } else if (Is(M201_Garage) || Is(M202_Garage)) {
        // These two screens keep the left bar but hide its buttons, and show the back button
        // instead.
        ConfigureTopBar(true, false, true, false, false, false);
        ConfigureLeftBar(true, false, false, false, false, false);
    } else if (Is(M300_Rewards)) {
        ConfigureTopBar(true, false, false, false, true, true);
        ConfigureLeftBar(true, true, true, true, false, true);
    } else if (Is(M400_GamePlay) || Is(M401_GamePlay)) {
        // The zone selection shares the layout of the game selection, so the play entry is blocked
        // on both.
        ConfigureTopBar(true, false, false, false, true, true);
        ConfigureLeftBar(true, true, true, true, true, false);
    } else if (Is(P900_Store)) {
        ConfigureTopBar(true, false, true, false, false, false);
        ConfigureLeftBar(false, false, false, false, false, false);
    }
    // The title depends on the window, and DoTranslateImpl leaves the label alone until
    // m_isInitialized is set, so this has to come after both fields are written.
    Translate();
}

void NavigationBar::ConfigureTopBar(bool showBackground, bool showSettings, bool showBack, bool showDistance,
                                    bool showGarage, bool showInventory) {
    if (TopBackground)
        TopBackground->SetEnabled(showBackground);
    Show(SettingButton, showSettings);
    Show(BackButton, showBack);
    Show(DistanceBanner, showDistance);
    Show(GarageTopButton, showGarage);
    Show(InventoryButton, showInventory);
}

void NavigationBar::ConfigureLeftBar(bool showLeftBar, bool showButtons, bool canGoHome, bool canGoGarage,
                                     bool canGoReward, bool canGoPlay) {
    Show(LeftBarParent, showLeftBar);
    Show(LeftBarButtonsParent, showButtons);
    // An entry that is not allowed stays visible; only its reaction to presses changes.
    Allow(HomeButton, canGoHome);
    Allow(GarageButton, canGoGarage);
    Allow(RewardButton, canGoReward);
    Allow(GamePlayButton, canGoPlay);
}

Engine::Ref<RozuVeviviv::GUIInputBack> NavigationBar::InputBack() const {
    // These are the same three screens for which Initialize shows the back button. A screen added
    // to one place needs adding to the other, or its button and its back input disagree.
    if (BackButton && (Is(M201_Garage) || Is(M202_Garage) || Is(P900_Store)))
        return BackButton->GetComponent<RozuVeviviv::GUIInputBack>();
    return nullptr;
}

void NavigationBar::DoTranslateImpl() {
    if (!m_isInitialized || !TitleLabel)
        return;
    // The pause windows have no branch below, so no title is looked up for them.
    const char* key = "";
    if (Is(M100_Home))
        key = "STR_HOME_TITLE";
    else if (Is(M200_Garage))
        key = "STR_GARAGE_TITLE";
    else if (Is(M201_Garage))
        key = "STR_UPGRADE_TITLE";
    else if (Is(M202_Garage))
        key = "STR_CUSTOMIZE_TITLE";
    else if (Is(M300_Rewards))
        key = "STR_REWARDS_TITLE";
    else if (Is(M400_GamePlay))
        key = "STR_GAME_SELECT_TITLE";
    else if (Is(M401_GamePlay))
        key = "STR_ZONE_SELECT_TITLE";
    else if (Is(P900_Store))
        key = "STR_STORE";
    TitleLabel->text = *key ? TranslationMgr->GetString(key) : std::string();
}

}  // namespace QOR::ZEPHON::UI::Windows::Components
