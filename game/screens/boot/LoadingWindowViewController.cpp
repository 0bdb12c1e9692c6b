/*
 * Drives the loading window: it translates the texts, shows start-up progress, cycles tips and
 * pictures while the window is open, and starts the load of the next level. A configuration comes
 * in through DynamicConfigure, and ProcessSubstances either loads the level at once or has
 * SubstanceLoader prepare materials first and loads on the ready event. OnShow starts the tips
 * task; OnHide stops the task and the preparation and forgets the configuration. QORProgress
 * prints the progress of the preparation as a percentage.
 */
#include "game/screens/boot/LoadingWindowViewController.h"

#include "core/app/GameApp.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/runtime/Time.h"
#include "game/driving/graphics/SubstanceLoader.h"
#include "game/driving/zones/LoadingWindowViewConfiguration.h"

#include <fmt/format.h>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Gameplay::MaterialTools::SubstanceLoader;

void LoadingWindowViewController::OnTranslate() {
    RozuVeviviv::LoadingWindowViewController::OnTranslate();
    // Keys count from 1 and the array from 0: m_tips[0] holds STR_LOADING_TIP_1 and m_tips[7]
    // holds STR_LOADING_TIP_8.
    for (int index = 0; index < TipCount; ++index)
        m_tips[index] = TranslationMgr->GetString(fmt::format("STR_LOADING_TIP_{}", index + 1));
    if (LoadingLabel)
        LoadingLabel->text = TranslationMgr->GetString("STR_LOADING");
}

void LoadingWindowViewController::OnInitialize() {
    RozuVeviviv::LoadingWindowViewController::OnInitialize();
    if (const auto app = GameApp::ValidInstance())
        app->OnAppProgressEvent.AddListener(this, &LoadingWindowViewController::OnAppProgressEventHandler);
}

void LoadingWindowViewController::OnTerminate() {
    if (const auto app = GameApp::ValidInstance())
        app->OnAppProgressEvent.RemoveListeners(this);
    RozuVeviviv::LoadingWindowViewController::OnTerminate();
}

// Progress is a fraction: 0.5 is shown as 50%, and decimals appear only when the value has them.
void LoadingWindowViewController::OnAppProgressEventHandler(float progress, const std::string&) {
    if (LoadinProgressLabel)
        LoadinProgressLabel->text = fmt::format("{:.7g}%", progress * 100.f);
}

void LoadingWindowViewController::DynamicConfigure() {
    RozuVeviviv::LoadingWindowViewController::DynamicConfigure();
    ProcessSubstances();
}

void LoadingWindowViewController::ProcessSubstances() {
    if (!Configuration || Configuration == m_processed)
        return;
    const auto configuration = ConfigurationAs<LoadingWindowViewConfiguration>();
    if (!configuration)
        throw std::invalid_argument("The loading window takes a LoadingWindowViewConfiguration");
    // Set before the loader is looked at, so a configuration without one also counts as handled
    // until OnHide.
    m_processed = Configuration;
    const Engine::Ref<WaitForNextLevel> loader = configuration->NextLevelLoader;
    if (!loader)
        return;
    // Without materials to prepare the level is loaded at once; a request never goes unanswered.
    if (!configuration->LoadSubstances4Level || !SubstanceLoader) {
        loader->LoadNextLevel();
        return;
    }
    auto& ready = SubstanceLoader::OnSubstanceReadyEvent();
    // Shared by all copies of the listener, so only the first ready event loads the level.
    auto fired = std::make_shared<bool>(false);
    // Subscribed before the preparation starts, so that a ready event raised during
    // LoadSceneSubstances is not missed.
    ready.AddListener(this, [this, loader, fired] {
        if (std::exchange(*fired, true))
            return;
        SubstanceLoader::OnSubstanceReadyEvent().RemoveListeners(this);
        if (loader)
            loader->LoadNextLevel();
    });
    SubstanceLoader->LoadSceneSubstances(loader->LevelIndex());
}

void LoadingWindowViewController::OnShow() {
    RozuVeviviv::LoadingWindowViewController::OnShow();
    if (const auto app = GameApp::ValidInstance()) {
        m_updateTipsTask = app->StartTask(UpdateTips());
    }
}

Engine::Task LoadingWindowViewController::UpdateTips() {
    const Engine::Ref<LoadingWindowViewController> self = this;
    // Starts at the limit so that the first cycle picks a picture. With tipsPerScreen at 3 the
    // picture is picked anew with tips 1, 4 and 7, which is every 15 seconds at 5 seconds a tip.
    int counter = tipsPerScreen;
    // The handle is set only once the task has started, so the first cycle runs regardless.
    for (bool first = true; self && (first || self->m_updateTipsTask); first = false) {
        if (counter >= self->tipsPerScreen) {
            counter = 0;
            if (self->LoadingScreen && !self->Screens.empty())
                self->LoadingScreen->texture = Engine::Random().Pick(self->Screens);
        }
        if (self->TipText)
            self->TipText->text = Engine::Random().Pick(self->m_tips);
        ++counter;
        co_await Engine::WaitRealSeconds(self->timeForNextTip);
    }
}

void LoadingWindowViewController::OnHide() {
    if (SubstanceLoader)
        SubstanceLoader->StopRunning();
    SubstanceLoader::OnSubstanceReadyEvent().RemoveAllListeners();
    m_updateTipsTask.Stop();
    m_updateTipsTask = {};
    // Lets the same configuration be acted on again at the next showing.
    m_processed = nullptr;
    RozuVeviviv::LoadingWindowViewController::OnHide();
}

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Components {

// Pads to two digits: 0.05 gives 05% and 0.5 gives 50%.
void QORProgress::OnSubstanceProgressEventHandler(float progress) {
    if (progressText)
        progressText->text = fmt::format("{:02.0f}%", static_cast<double>(progress) * 100.);
}

void QORProgress::OnSubstanceReadyEventHandler() {
    if (progressText)
        progressText->text = "100%";
}

}  // namespace QOR::ZEPHON::UI::Components
