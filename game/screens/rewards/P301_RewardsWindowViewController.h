#pragma once

#include "engine/animation/Animator.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "game/progression/GameEnums.h"
#include "game/progression/rewards/RewardUnlocker.h"
#include "game/screens/windows/ZEPHONWindowViewController.h"
#include "ui/localization/LocalizableComponent.h"

namespace Engine {
class Template;
}
namespace QOR::ZEPHON {
class AdaptCamerasToPerformance;
class FollowMinimapTarget;
class LV_GAME_Garage_01;
class ZEPHONTweaksData;
}  // namespace QOR::ZEPHON

namespace QOR::ZEPHON::UI::Widgets {
class CardItem;
class MisteryBoxVisual;
}  // namespace QOR::ZEPHON::UI::Widgets

namespace QOR::ZEPHON::UI::Windows {

class G000_HUDWindowViewController;
class G001_PauseWindowViewController;
class M300_RewardsWindowViewController;
class P300_RewardsWindowViewController;

/// The box to open in the reveal popup, and what to tell when the popup goes.
class P301_RewardsWindowViewConfiguration : public RozuVeviviv::WindowViewConfiguration {
public:
    using ClickEvent = Engine::Event<>;

    ClickEvent OnCloseClickEvent;  ///< Raised when the popup is hidden.
    std::shared_ptr<RozuVeviviv::RewardUnlocker> Reward2Open;

    ENGINE_CLASS(P301_RewardsWindowViewConfiguration, WindowViewConfiguration, OnCloseClickEvent)
};

/// One of the reveal popup's three panels.
class P301_PanelController : public RozuVeviviv::LocalizableComponent {
public:
    virtual void SetPanel(std::shared_ptr<RozuVeviviv::RewardUnlocker> unlocker) = 0;
    void ShowPanel() {
        ShowPanelImpl();
        GetSceneObject().SetActive(true);
    }
    void HidePanel() {
        HidePanelImpl();
        GetSceneObject().SetActive(false);
    }

    ENGINE_CLASS(P301_PanelController, LocalizableComponent)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    virtual void ShowPanelImpl() {}
    virtual void HidePanelImpl() {}
};

/// The closed chest, waiting for a tap.
class P301_OpenBoxController : public P301_PanelController {
public:
    Engine::Ref<Widgets::MisteryBoxVisual> MisteryBoxVisual;
    Engine::Ref<Engine::Text> Tap2OpenLabel;

    void SetPanel(std::shared_ptr<RozuVeviviv::RewardUnlocker> unlocker) override;
    /// A tap on the chest opens it, once.
    void Top2Open();
    void UpdateUI();

    ENGINE_CLASS(P301_OpenBoxController, P301_PanelController, MisteryBoxVisual, Tap2OpenLabel, Top2Open)

protected:
    void DoTranslateImpl() override;
    void ShowPanelImpl() override { UpdateUI(); }

private:
    bool m_opening = false;
};

class P301_OpenCardsController;

/// The blueprints of one car revealed so far in an opening.
struct BlueprintsCounterAux {
    std::shared_ptr<RozuVeviviv::RewardItem> cardItem;  ///< The first of the car's rewards in the box.
    CarType Type = CarType::INVALID;
    int counterAux = 0;

    void UpdateCounter(CarType carID, int quantity) {
        if (carID == Type)
            counterAux += quantity;
    }
};

/// One dealt card: its face, and for a car's blueprints how far the player now is towards the car.
class RewardCardItem : public RozuVeviviv::LocalizableComponent {
public:
    std::shared_ptr<Engine::Template> CardItemTemplate;
    Engine::Ref<Engine::Transform> CardParent;
    Engine::Ref<Engine::SceneObject> BP_CounterParent;
    Engine::Ref<Engine::SceneObject> BP_PostCompleted, BP_NotCompleted, BP_Completed;
    Engine::Ref<Engine::Text> BP_PostCompletedText, BP_NotCompletedText, BP_CompletedText;
    Engine::Ref<Engine::Animator> BP_Animation;  ///< Plays "Show" when the counter appears.
    float AnimationDelay = 0.3f;                 ///< Seconds of real time between the turn and the counter.
    bool unlockByKM = false;
    bool UseDistance = false;

    void SetRewardCard(std::shared_ptr<RozuVeviviv::RewardItem> reward, bool doubleQuantity,
                       P301_OpenCardsController* cardsController);
    /// True only when the card was face down, and has now begun to turn.
    bool Flip();
    void OnTap();
    void SetBlueprintsCounter();
    void UpdateBlueprintsCounter();

    const std::shared_ptr<RozuVeviviv::RewardItem>& Reward() const { return m_rewardItem; }
    Engine::Ref<Widgets::CardItem> Card() const { return m_cardItemInstance; }

    void HandleCreated() override;

    ENGINE_CLASS(RewardCardItem, LocalizableComponent, CardItemTemplate, CardParent, BP_CounterParent, BP_PostCompleted,
                 BP_PostCompletedText, BP_NotCompleted, BP_NotCompletedText, BP_Completed, BP_CompletedText,
                 BP_Animation, AnimationDelay, OnTap)

protected:
    bool AutoTranslateOnEnable() const override { return true; }
    void DoTranslateImpl() override {}

private:
    void ShowBP_Counter();
    static Engine::Task ShowCounterLater(Engine::Ref<RewardCardItem> card, float seconds);

    Engine::Ref<Widgets::CardItem> m_cardItemInstance;
    Engine::Ref<P301_OpenCardsController> m_cardsController;
    std::shared_ptr<ZEPHONTweaksData> m_tweaksData;
    std::shared_ptr<RozuVeviviv::RewardItem> m_rewardItem;
};

/// The dealt cards: turned one by one by taps or all at once, then the claim.
class P301_OpenCardsController : public P301_PanelController {
public:
    static constexpr float m_scrollSpeed = 0.6f;
    static constexpr float m_scrollFreq = 0.02f;
    static constexpr float m_cardRevealingSpeed = 0.5f;
    static constexpr float m_buttonDelay = 0.5f;

    std::shared_ptr<Engine::Template> CardItemTemplate;
    Engine::Ref<Engine::Transform> CardsItemParent;
    Engine::Ref<Engine::SceneObject> OpenCardsContainerGO, ContinueCardsContainerGO;
    Engine::Ref<Engine::Transform> StartOfScrollGO, EndOfScrollGO;
    Engine::Ref<Engine::ScrollView> ScrollRect;
    Engine::Ref<Engine::Scrollbar> Scrollbar;
    Engine::Ref<Engine::Text> Tap2CollectLabel, OpenAllLabel, ContinueLabel, InfoLabel;

    void SetPanel(std::shared_ptr<RozuVeviviv::RewardUnlocker> unlocker) override;
    void RevealCard(RewardCardItem& card);
    void RevealAllCards();
    void OnAllCardsRevealed();
    void OnClaimCompletedButton();

    int GetBlueprintCount(const RozuVeviviv::RewardItem& rewardItem) const;
    void SetBlueprintCount(const RozuVeviviv::RewardItem& rewardItem, int quantity);
    /// What the cards of a car in this box have put into the wallet already: all of them once the box is paid out.
    int GetPaidBlueprintCount(const RozuVeviviv::RewardItem& rewardItem) const;
    float GetScrollPosition(int cardIdx) const {
        return m_scrollMax > 0.f ? static_cast<float>(cardIdx + 1) * m_scrollStep / m_scrollMax : 1.f;
    }
    int RevealedCards() const { return m_revealedCards; }
    const std::vector<Engine::Ref<RewardCardItem>>& Cards() const { return m_cards; }
    const std::shared_ptr<RozuVeviviv::RewardUnlocker>& Unlocker() const { return m_rewardUnlocker; }

    ENGINE_CLASS(P301_OpenCardsController, P301_PanelController, CardItemTemplate, CardsItemParent,
                 OpenCardsContainerGO, ContinueCardsContainerGO, StartOfScrollGO, EndOfScrollGO, ScrollRect, Scrollbar,
                 Tap2CollectLabel, OpenAllLabel, ContinueLabel, InfoLabel, RevealAllCards, OnAllCardsRevealed,
                 OnClaimCompletedButton)

protected:
    void DoTranslateImpl() override;

private:
    static Engine::Task RevealingTask(Engine::Ref<P301_OpenCardsController> panel);
    static Engine::Task ScrollingTask(Engine::Ref<P301_OpenCardsController> panel);
    void ClearCards();
    BlueprintsCounterAux* CounterOf(const RozuVeviviv::RewardItem& rewardItem);
    const BlueprintsCounterAux* CounterOf(const RozuVeviviv::RewardItem& rewardItem) const;

    std::shared_ptr<RozuVeviviv::RewardUnlocker> m_rewardUnlocker;
    std::vector<Engine::Ref<RewardCardItem>> m_cards;
    std::vector<BlueprintsCounterAux> m_blueprintCounter;
    int m_revealedCards = 0;
    bool m_paidBeforeOpening = false;
    float m_scrollStep = 0.f, m_scrollMax = 0.f, m_scrollTarget = 0.f, m_scrollDampVelocity = 0.f;
    float m_showAllButtonPressedTime = -1000.f;
    Engine::TaskHandle m_revealing, m_scrolling;
};

/// Pages that tell what the cards are.
class P301_CardInfoController : public P301_PanelController {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> InfoPanels;
    std::shared_ptr<Engine::Template> InfoToggleTemplate;
    Engine::Ref<Engine::Transform> TogglesParent;
    Engine::Ref<Engine::SceneObject> ToggleGroup;
    Engine::Ref<Engine::SceneObject> LeftArrow, RightArrow;

    void SetPanel(std::shared_ptr<RozuVeviviv::RewardUnlocker> unlocker) override;
    void GoToPage(int page);
    void NextPageButton() { GoToPage(m_actualPage + 1); }
    void PreviousPageButton() { GoToPage(m_actualPage - 1); }
    int ActualPage() const { return m_actualPage; }

    ENGINE_CLASS(P301_CardInfoController, P301_PanelController, InfoPanels, InfoToggleTemplate, TogglesParent,
                 ToggleGroup, LeftArrow, RightArrow, NextPageButton, PreviousPageButton)

protected:
    void DoTranslateImpl() override {}

private:
    std::vector<Engine::Ref<Engine::Toggle>> m_toggles;
    int m_actualPage = 0;
    Engine::Ref<Engine::SceneObject> m_activePanel;
};

/// The popup in which a ready box is opened: the chest, its cards, and the claim. While it shows, the screens and
/// scene parts that would draw over it or cost time are switched off.
class P301_RewardsWindowViewController : public ZEPHONPopupWindowViewController {
public:
    Engine::Ref<P301_CardInfoController> CardInfoController;
    Engine::Ref<P301_OpenCardsController> OpenCardsController;
    Engine::Ref<P301_OpenBoxController> OpenBoxController;

    void DynamicConfigure() override;
    void OnShow() override;
    void OnHide() override;

    void ShowInfo();
    void HideInfo();
    /// The claim button: claims, and closes the popup whatever the claim said.
    void ClaimAndClose();
    void OnFullOpenAnimation();

    std::shared_ptr<P301_RewardsWindowViewConfiguration> CFG() const;

    ENGINE_CLASS(P301_RewardsWindowViewController, ZEPHONPopupWindowViewController, CardInfoController,
                 OpenCardsController, OpenBoxController, ShowInfo, HideInfo, ClaimAndClose)

private:
    void ShowScene(bool show);
    void ListenToChest(bool listen);

    // Found the first time the popup shows, and kept.
    Engine::Ref<M300_RewardsWindowViewController> parentM300;
    Engine::Ref<LV_GAME_Garage_01> garage;
    Engine::Ref<AdaptCamerasToPerformance> adaptCamerasToPerformance;
    Engine::Ref<G000_HUDWindowViewController> g000_hudWindowViewController;
    Engine::Ref<G001_PauseWindowViewController> g001_pauseWindowViewController;
    Engine::Ref<FollowMinimapTarget> followMinimapTarget;
    Engine::Ref<P300_RewardsWindowViewController> p300_rewardsWindowViewController;
    /// What this showing switched off, and only that is switched on again.
    std::vector<Engine::Ref<Engine::SceneObject>> m_hiddenObjects;
    Engine::Ref<Widgets::MisteryBoxVisual> m_chest;
};

}  // namespace QOR::ZEPHON::UI::Windows
