#pragma once

#include "ui/windows/WindowViewController.h"

namespace Engine {
class RawImage;
class Text;
class Texture;
}  // namespace Engine

namespace QOR::ZEPHON::Gameplay::MaterialTools {
class SubstanceLoader;
}

namespace QOR::ZEPHON::UI::Windows {

/// The game's loading window: start-up progress, tips over changing pictures, and, when its parameters ask for it,
/// the next scene's materials prepared before that scene loads.
class LoadingWindowViewController : public RozuVeviviv::LoadingWindowViewController {
public:
    static constexpr int TipCount = 8;

    Engine::Ref<Engine::RawImage> LoadingScreen;
    std::vector<std::shared_ptr<Engine::Texture>> Screens;
    Engine::Ref<Engine::Text> LoadingLabel;
    Engine::Ref<Engine::Text> LoadinProgressLabel;
    Engine::Ref<Engine::Text> TipText;
    float timeForNextTip = 5.f;  ///< Real seconds.
    int tipsPerScreen = 3;
    Engine::Ref<Gameplay::MaterialTools::SubstanceLoader> SubstanceLoader;

    void OnTranslate() override;
    void OnInitialize() override;
    void OnTerminate() override;
    void DynamicConfigure() override;
    void OnShow() override;
    void OnHide() override;

    void OnAppProgressEventHandler(float progress, const std::string& label);
    const std::array<std::string, TipCount>& Tips() const { return m_tips; }

    ENGINE_CLASS(LoadingWindowViewController, RozuVeviviv::LoadingWindowViewController, LoadingScreen, Screens,
                 LoadingLabel, LoadinProgressLabel, TipText, timeForNextTip, tipsPerScreen, SubstanceLoader)

private:
    void ProcessSubstances();
    Engine::Task UpdateTips();

    std::array<std::string, TipCount> m_tips;
    Engine::TaskHandle m_updateTipsTask;
    /// The request that this showing has acted on already: the first show hands its record over twice.
    RozuVeviviv::ViewCfgPtr m_processed;
};

}  // namespace QOR::ZEPHON::UI::Windows

namespace QOR::ZEPHON::UI::Components {

/// Shows how far the preparation of materials has got.
class QORProgress : public Engine::Component {
public:
    Engine::Ref<Engine::Text> progressText;

    void OnSubstanceProgressEventHandler(float progress);
    void OnSubstanceReadyEventHandler();

    ENGINE_CLASS(QORProgress, Engine::Component, progressText, OnSubstanceProgressEventHandler,
                 OnSubstanceReadyEventHandler)
};

}  // namespace QOR::ZEPHON::UI::Components
