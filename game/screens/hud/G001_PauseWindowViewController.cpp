/*
 * Pauses the game while the popup is up, shows the car's three upgrade stats, and can go straight
 * on to the garage or the inventory when its configuration says so. DynamicConfigure reads that
 * wish: the garage is reached by a simulated button click at the end of the frame, the inventory
 * through a flag that OnShow uses up. OnShow and OnHide form a pair for time and sound, and
 * m_pausedHere records whether the pause belongs to this popup.
 */
#include "game/screens/hud/G001_PauseWindowViewController.h"

#include "core/app/GameApp.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "game/driving/audio/ManagerAudio.h"
#include "game/screens/hud/PauseUpgradeStatItem.h"

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;

void G001_PauseWindowViewController::OnTranslate() {
    ZEPHONPopupWindowViewController::OnTranslate();
    const auto set = [this](const Engine::Ref<Engine::Text>& label, const char* key) {
        if (label)
            label->text = TranslationMgr->GetString(key);
    };
    // The two titles carry each other's key; the template places them to match.
    set(PauseTitleLabel, "STR_CAR_INFO");
    set(CarInfoTitleLabel, "STR_PAUSE_MENU");
    set(Go2GarageTitleLabel, "STR_GO_2_GARAGE");
    set(Go2GarageDescriptionLabel, "STR_GO_2_GARAGE_PAUSE_DESCRIPTION");
    set(InventoryTitleLabel, "STR_INVENTORY");
    set(InventoryDescriptionLabel, "STR_INVENTORY_PAUSE_DESCRIPTION");
    set(ResumeTitleLabel, "STR_RESUME");
    set(ResumeDescriptionLabel, "STR_RESUME_PAUSE_DESCRIPTION");
}

void G001_PauseWindowViewController::OnInitialize() {
    ZEPHONPopupWindowViewController::OnInitialize();
    m_stats.reserve(3);
    if (!StatTemplate || !StatsParent)
        return;
    for (const UpgradeType type : {UpgradeType::POWER, UpgradeType::HANDLING, UpgradeType::BRAKE}) {
        // The values of UpgradeType have to follow the loop's order, starting at 1: 1 gives index
        // 0, which appends the first row, and 2 gives index 1. With another order the index could
        // point past the rows made so far. Rows that already exist are reused.
        const std::size_t index = static_cast<std::size_t>(type) - 1;
        if (index >= m_stats.size())
            m_stats.emplace_back(&StatTemplate->Instantiate(&StatsParent->GetTransform()));
        if (const auto row = m_stats[index]->GetComponent<Widgets::PauseUpgradeStatItem>()) {
            // The type goes in first, because Initialize takes no argument to tell the row which
            // stat it shows.
            row->UpgradeType = type;
            row->Initialize();
        }
    }
}

void G001_PauseWindowViewController::OnTerminate() {
    for (const Engine::Ref<Engine::SceneObject>& stat : m_stats)
        Engine::Destroy(stat);
    m_stats.clear();
    ZEPHONPopupWindowViewController::OnTerminate();
}

void G001_PauseWindowViewController::DynamicConfigure() {
    ZEPHONPopupWindowViewController::DynamicConfigure();
    if (!Configuration)
        return;
    const auto record = ConfigurationAs<G001_PauseWindowViewConfiguration>();
    if (!record)
        throw std::invalid_argument("The pause popup takes a G001_PauseWindowViewConfiguration");
    // The garage wins if both wishes are set. Its configuration is filled before the click is
    // scheduled, so that the click finds the chosen car in it.
    if (record->AutoGo2Garage) {
        if (Go2GarageConfiguration) {
            Go2GarageConfiguration->SelectedCar = record->Car2BeLoadOnGarage;
            Go2GarageConfiguration->HideLoading = true;
        }
        // The task is started on the app instead of on this window, and it uses none of the
        // window's members.
        if (const auto app = GameApp::ValidInstance())
            app->StartTask(ClickAtEndOfFrame(Go2GarageButton));
    } else if (record->AutoOpenInventory && InventoryWindowCfg) {
        m_openInventory = true;
    }
}

Engine::Task G001_PauseWindowViewController::ClickAtEndOfFrame(Engine::Ref<Engine::Button> button) {
    co_await Engine::EndOfFrame{};
    // The button is held by a copied reference and tested after the wait, since it may have gone
    // by the end of the frame.
    if (button)
        button->onClick.Raise();
}

void G001_PauseWindowViewController::OnShow() {
    ZEPHONPopupWindowViewController::OnShow();
    // A pause that is already running is left to whoever started it; m_pausedHere stays false and
    // OnHide does not end it.
    if (const auto time = FindAddon<TimeManagerBackendAddon>(); time && !time->IsPaused() && !m_pausedHere) {
        time->PauseGame();
        m_pausedHere = true;
    }
    if (const auto audio = ManagerAudio::ValidInstance())
        audio->MuteGameplayAndCarFx();
    // The inventory goes over the pause once the pause is in; queued, so that a busy manager does not drop it.
    if (std::exchange(m_openInventory, false))
        WindowMgr->NavigateTo(InventoryWindowCfg, nullptr, false, NavigationActionPriority::ExecuteWhenReady);
}

void G001_PauseWindowViewController::OnHide() {
    if (const auto time = FindAddon<TimeManagerBackendAddon>(); time && m_pausedHere && time->IsPaused())
        time->ResumeGame(false);
    m_pausedHere = false;
    // Sound comes back even when the pause was not started here, matching the unconditional mute
    // in OnShow.
    if (const auto audio = ManagerAudio::ValidInstance())
        audio->UnMuteGameplayAndCarFx();
    ZEPHONPopupWindowViewController::OnHide();
}

}  // namespace QOR::ZEPHON::UI::Windows
