/*
 * Runs the popup in which a box of rewards is opened. DynamicConfigure hands the same unlocker to
 * the three panels and then shows either the chest or, for a look without a model, the cards. The
 * end of the chest's opening arrives as an event that swaps the chest for the cards. Taps and the
 * reveal of all both turn cards through RevealCard, which keeps the blueprint counts and brings up
 * the claim container after the last card. Showing the popup switches other scene objects off, and
 * hiding it switches the same ones on again before the close event is raised.
 */
#include "game/screens/rewards/P301_RewardsWindowViewController.h"

#include "engine/content/Template.h"
#include "engine/math/Scalar.h"
#include "engine/runtime/Time.h"
#include "game/devtools/DevTools.h"
#include "game/driving/audio/AudioEvents.h"
#include "game/driving/graphics/SceneQuality.h"
#include "game/driving/minimap/FollowMinimapTarget.h"
#include "game/progression/analytics/ZEPHONAnalyticsEvents.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "game/screens/GameData.h"
#include "game/screens/hud/G000_HUDWindowViewController.h"
#include "game/screens/hud/G001_PauseWindowViewController.h"
#include "game/screens/rewards/MisteryBoxVisual.h"
#include "game/screens/rewards/RewardsScreen.h"
#include "game/screens/widgets/CardItem.h"
#include "game/screens/widgets/Icons.h"

#include <stdexcept>

namespace QOR::ZEPHON::UI::Windows {

using namespace RozuVeviviv;
using Widgets::SetActive;
using Widgets::SetText;

namespace {

// Null stands both for no unlocker and for a reward that is no box. Kinds derived from the box
// pass too, unlike the exact type test made before the claim's analytics.
std::shared_ptr<const RewardItemMisteryBox> BoxOf(const RewardUnlocker* unlocker) {
    return unlocker ? std::dynamic_pointer_cast<const RewardItemMisteryBox>(unlocker->Reward) : nullptr;
}

/// The car that a reward gives blueprints of; INVALID for any other reward.
CarType BlueprintCar(const RewardItem& reward) {
    const auto* blueprint = dynamic_cast<const RewardItemCarBlueprint*>(&reward);
    return blueprint ? blueprint->Type : CarType::INVALID;
}

// Gives the amount that is really paid, with any doubling worked in, and 0 for a reward without a
// fixed quantity.
int PaidQuantity(const RewardItem& reward, bool doubled) {
    const auto* fixed = dynamic_cast<const RewardItemFixQuantity*>(&reward);
    return fixed ? static_cast<int>(fixed->ComputeQuantity(doubled)) : 0;
}

}  // namespace

// The closed chest.

void P301_OpenBoxController::SetPanel(std::shared_ptr<RewardUnlocker> unlocker) {
    // Top2Open leaves this flag set, so a reused panel takes a tap again only after this reset.
    m_opening = false;
    if (MisteryBoxVisual && unlocker && unlocker->Reward)
        MisteryBoxVisual->SetRewardVisualRepresentation(*unlocker->Reward);
}

// ShowPanel runs this through ShowPanelImpl, before it switches the panel's object on. It also
// brings back the label that the last tap hid.
void P301_OpenBoxController::UpdateUI() {
    if (Tap2OpenLabel)
        Tap2OpenLabel->GetSceneObject().SetActive(true);
    if (MisteryBoxVisual)
        MisteryBoxVisual->StartIdleAnimation();
}

// The flag is set before anything plays, so a second tap during the opening cannot start it again
// or finish it twice. It stays set until the next SetPanel.
void P301_OpenBoxController::Top2Open() {
    if (m_opening || !MisteryBoxVisual)
        return;
    m_opening = true;
    if (Tap2OpenLabel)
        Tap2OpenLabel->GetSceneObject().SetActive(false);
    // A look without a model has nothing to play that would ever end: go straight on to the cards.
    if (!MisteryBoxVisual->HasChestModel() || !MisteryBoxVisual->BoxAnimator)
        MisteryBoxVisual->FinishFullOpenAnimation();
    else
        MisteryBoxVisual->StartFullOpenAnimation();
}

void P301_OpenBoxController::DoTranslateImpl() {
    SetText(Tap2OpenLabel, TranslationMgr->GetString("STR_TAP_TO_OPEN"));
}

// One card.

void RewardCardItem::HandleCreated() {
    SetActive(BP_CounterParent, false);
}

// Deals one reward to this card: it creates the face under CardParent, or under the card itself
// when there is no such parent, and picks the item type from the reward's class. Without a
// template, a reward or a CardItem on the face it stops early and the counter stays hidden.
void RewardCardItem::SetRewardCard(std::shared_ptr<RewardItem> reward, bool doubleQuantity,
                                   P301_OpenCardsController* cardsController) {
    m_cardsController = cardsController ? Engine::Ref<P301_OpenCardsController>(cardsController) : nullptr;
    m_rewardItem = std::move(reward);
    SetActive(BP_CounterParent, false);
    if (!CardItemTemplate || !m_rewardItem)
        return;
    Engine::SceneObject& face = CardItemTemplate->Instantiate(CardParent ? CardParent.Get() : &GetTransform());
    m_cardItemInstance = face.GetComponent<Widgets::CardItem>();
    if (!m_cardItemInstance)
        return;
    ItemType itemType = ItemType::INVALID;
    if (const auto* blueprint = dynamic_cast<const RewardItemCarBlueprint*>(m_rewardItem.get())) {
        if (!m_tweaksData)
            m_tweaksData = FindTweaksData();
        // Without tweaks data the type stays INVALID, and the face is still configured with it.
        itemType = m_tweaksData ? m_tweaksData->GetBlueprintFromCarId(blueprint->Type) : ItemType::INVALID;
    } else if (const auto* points = dynamic_cast<const RewardItemUpgradePoint*>(m_rewardItem.get())) {
        itemType = ZEPHONTweaksData::GetBlueprintFromUpgradeType(points->Type);
    } else if (const auto* currency = dynamic_cast<const RewardItemCurrency*>(m_rewardItem.get())) {
        // Only the hard currency's name is tested, so every other currency is shown as the soft
        // one.
        itemType = currency->CurrencyName() == UserWallet::HARD_CURRENCY_TOKEN ? ItemType::HARD_CURRENCY
                                                                               : ItemType::SOFT_CURRENCY;
    } else {
        // A reward of any other kind keeps its face as the template made it.
        return;
    }
    const auto* fixed = dynamic_cast<const RewardItemFixQuantity*>(m_rewardItem.get());
    // The plain Quantity and the doubling flag are passed separately here, whereas PaidQuantity
    // works with one number that has the doubling in it already.
    m_cardItemInstance->ConfigureCard(itemType, fixed ? fixed->Quantity : 0, doubleQuantity, true);
}

// RevealCard relies on this result to count a card once: a card that is not hidden returns false,
// so another tap on it changes nothing.
bool RewardCardItem::Flip() {
    if (!m_cardItemInstance || !m_cardItemInstance->IsHidden())
        return false;
    m_cardItemInstance->Flip();
    // Every card turns with its sound, tapped or turned by the reveal of all.
    if (const auto sound = GetComponent<UI_AudioEvent>())
        sound->ReproduceUISoundEffect();
    ShowBP_Counter();
    return true;
}

// Taps go through the controller rather than straight to Flip, so that they share the count of
// turned cards with the reveal of all.
void RewardCardItem::OnTap() {
    if (m_cardsController)
        m_cardsController->RevealCard(*this);
}

// Adds this card's blueprints to its car's count, which in turn refreshes the counters of all
// cards. It must run once per turned card, since each call adds the amount again. The doubling
// comes from the same unlocker as in GetPaidBlueprintCount, so both work with equal amounts.
void RewardCardItem::SetBlueprintsCounter() {
    if (!m_cardsController || !m_rewardItem || BlueprintCar(*m_rewardItem) == CarType::INVALID)
        return;
    const bool doubled = m_cardsController->Unlocker() && m_cardsController->Unlocker()->ShouldGiveDoubleQuantity();
    m_cardsController->SetBlueprintCount(*m_rewardItem, PaidQuantity(*m_rewardItem, doubled));
}

// Works out how many blueprints the player has as far as the turned cards tell. Say the player
// held 50 and the box has cards of 10 and 20 for one car. After the first card, an unpaid box
// gives 10 + 50 = 60. If the box was paid out first, the wallet holds 80, the paid 30 is taken
// off, and the total is again 60.
void RewardCardItem::UpdateBlueprintsCounter() {
    const CarType car = m_rewardItem ? BlueprintCar(*m_rewardItem) : CarType::INVALID;
    if (car == CarType::INVALID) {
        SetActive(BP_CounterParent, false);
        return;
    }
    if (!m_tweaksData)
        m_tweaksData = FindTweaksData();
    const auto wallet = CurrentGameWallet();
    const auto unlock = m_tweaksData ? m_tweaksData->GetCarUnlockRequirement(car) : nullptr;
    if (!wallet || !unlock || !m_cardsController)
        return;
    // Once the box has been paid out, its cards are in the wallet already and must not count twice.
    const int inWallet = static_cast<int>(wallet->GetQuantityOfCurrency(ZEPHONWallet::GetBlueprintCurrencyName(car))) -
                         m_cardsController->GetPaidBlueprintCount(*m_rewardItem);
    // The wallet part is held at 0 or more: if blueprints were spent after the payout, the
    // subtraction could go below zero and eat into the revealed cards.
    const int total = m_cardsController->GetBlueprintCount(*m_rewardItem) + std::max(inWallet, 0);
    const auto user = CurrentGameUser();
    // UseDistance needs both a distance price on the car and a user in segmentation group 1. Other
    // users see the blueprint counter even for a car that has a distance price.
    unlockByKM = unlock->Find(PriceType::DISTANCE) != nullptr;
    UseDistance = unlockByKM && user && user->SegmentationGroup() == 1;
    // A car that is not sold for blueprints still takes them for its upgrades: its card shows how many are held,
    // as an owned car's does, rather than a counter left at nothing.
    const auto* blueprintPrice = unlock->Find(PriceType::BLUEPRINT);
    // Sets all three parts on each call, so exactly the chosen one is on, whatever an earlier
    // update left.
    const auto showOnly = [this](const Engine::Ref<Engine::SceneObject>& shown) {
        for (const auto& part : {BP_PostCompleted, BP_NotCompleted, BP_Completed})
            SetActive(part, part == shown);
    };
    const auto slot = CurrentSlot();
    const auto carData = slot && slot->HasCarData(car) ? slot->GetCarData(car) : nullptr;
    // The missing price is tested here first because the next branch reads its Amount. With a
    // price of 80, a total of 60 shows 20 left, while a total of exactly 80 already counts as
    // complete.
    if (UseDistance || (carData && carData->Owned) || !blueprintPrice) {
        SetText(BP_PostCompletedText, std::to_string(total));
        showOnly(BP_PostCompleted);
    } else if (total < static_cast<int>(blueprintPrice->Amount)) {
        if (TranslationMgr)
            SetText(BP_NotCompletedText,
                    TranslationMgr->GetString("STR_N_BP_LEFT", static_cast<int>(blueprintPrice->Amount) - total));
        showOnly(BP_NotCompleted);
    } else {
        if (TranslationMgr)
            SetText(BP_CompletedText, TranslationMgr->GetString("STR_NEW_CAR_AVAILABLE"));
        showOnly(BP_Completed);
    }
}

void RewardCardItem::ShowBP_Counter() {
    if (!m_rewardItem || BlueprintCar(*m_rewardItem) == CarType::INVALID) {
        SetActive(BP_CounterParent, false);
        return;
    }
    // The text is filled in by RevealCard right after the turn, so it is ready when the counter
    // appears after the delay.
    StartTask(ShowCounterLater(this, AnimationDelay));
}

// Static and given a Ref, because the card may be destroyed during the wait. The Ref is tested
// again before any member is used.
Engine::Task RewardCardItem::ShowCounterLater(Engine::Ref<RewardCardItem> card, float seconds) {
    co_await Engine::WaitRealSeconds{seconds};
    if (!card)
        co_return;
    SetActive(card->BP_CounterParent, true);
    if (card->BP_Animation)
        card->BP_Animation->Play("Show");
}

// The cards.

void P301_OpenCardsController::ClearCards() {
    // The tasks must stop before the cards go: a reveal still running walks m_cards by index and
    // would go on to turn the next box's cards.
    StopAllTasks();
    for (const auto& card : m_cards)
        if (card)
            Engine::Destroy(card->GetSceneObject());
    m_cards.clear();
    m_revealedCards = 0;
    m_blueprintCounter.clear();
}

// Deals a new box. A null unlocker or a reward that is no box throws before the old cards are
// cleared, though the new unlocker is stored by then.
void P301_OpenCardsController::SetPanel(std::shared_ptr<RewardUnlocker> unlocker) {
    m_rewardUnlocker = std::move(unlocker);
    const auto box = BoxOf(m_rewardUnlocker.get());
    if (!box)
        throw std::invalid_argument("[P301_OpenCardsController] - SetPanel: the reward to open is no box of rewards");
    ClearCards();
    // A box paid out before it is shown (opened at once for gold) has its cards in the wallet already.
    m_paidBeforeOpening = m_rewardUnlocker->IsAlreadyClaim();
    // The paid state above is read once per box, so a claim made later from this panel does not
    // change how its cards are counted.
    const bool doubled = m_rewardUnlocker->ShouldGiveDoubleQuantity();
    // Rewards that get no card are left out of m_cards. The end of the reveal is measured against
    // m_cards and not against the box's rewards, so they do not hold it up.
    for (const auto& reward : box->Rewards) {
        if (!reward || !CardItemTemplate || !CardsItemParent)
            continue;
        Engine::SceneObject& object = CardItemTemplate->Instantiate(CardsItemParent.Get());
        const auto card = object.GetComponent<RewardCardItem>();
        if (!card) {
            Engine::Destroy(object);
            continue;
        }
        card->SetRewardCard(reward, doubled, this);
        m_cards.push_back(card);
        const CarType car = BlueprintCar(*reward);
        // Rewards for the same car share one counter, created for the first of them. It starts at
        // 0 because no card has been turned yet.
        if (car != CarType::INVALID && !CounterOf(*reward))
            m_blueprintCounter.push_back({reward, car, 0});
    }
    // New cards have just been added, so the two end pieces are moved again to first and last
    // place among their siblings.
    if (StartOfScrollGO)
        StartOfScrollGO->SetAsFirstSibling();
    if (EndOfScrollGO)
        EndOfScrollGO->SetAsLastSibling();
    if (ScrollRect)
        ScrollRect->SetNormalizedPosition(0.f);
    // An empty box has nothing to turn: it goes on to the claim at once.
    const bool nothingToTurn = m_cards.empty();
    SetActive(OpenCardsContainerGO, !nothingToTurn);
    SetActive(ContinueCardsContainerGO, nothingToTurn);
}

// A reward that is no blueprint has the car INVALID, which SetPanel never enters in the list, so
// the result for it is null.
BlueprintsCounterAux* P301_OpenCardsController::CounterOf(const RewardItem& rewardItem) {
    const CarType car = BlueprintCar(rewardItem);
    for (auto& counter : m_blueprintCounter)
        if (counter.Type == car)
            return &counter;
    return nullptr;
}

// The cast only lets both overloads share one search; the search itself changes nothing.
const BlueprintsCounterAux* P301_OpenCardsController::CounterOf(const RewardItem& rewardItem) const {
    return const_cast<P301_OpenCardsController*>(this)->CounterOf(rewardItem);
}

int P301_OpenCardsController::GetBlueprintCount(const RewardItem& rewardItem) const {
    const auto* counter = CounterOf(rewardItem);
    return counter ? counter->counterAux : 0;
}

// Counts turned and unturned cards alike, because a payout puts the whole box into the wallet at
// once. For a box not paid before it was shown the answer is 0.
int P301_OpenCardsController::GetPaidBlueprintCount(const RewardItem& rewardItem) const {
    const CarType car = BlueprintCar(rewardItem);
    if (!m_paidBeforeOpening || car == CarType::INVALID || !m_rewardUnlocker)
        return 0;
    int paid = 0;
    for (const auto& card : m_cards)
        if (card && card->Reward() && BlueprintCar(*card->Reward()) == car)
            paid += PaidQuantity(*card->Reward(), m_rewardUnlocker->ShouldGiveDoubleQuantity());
    return paid;
}

// The quantity is added to the car's count and does not replace it: cards of 10 and then 20 leave
// 30. All cards are refreshed, so those of the same car turned earlier show the new total too.
void P301_OpenCardsController::SetBlueprintCount(const RewardItem& rewardItem, int quantity) {
    for (auto& counter : m_blueprintCounter)
        counter.UpdateCounter(BlueprintCar(rewardItem), quantity);
    for (const auto& card : m_cards)
        if (card)
            card->UpdateBlueprintsCounter();
}

// The one place where a turned card is counted. The blueprint count is updated before the test for
// the last card, so the counters are right when the claim container comes up.
void P301_OpenCardsController::RevealCard(RewardCardItem& card) {
    if (!card.Flip())
        return;
    ++m_revealedCards;
    card.SetBlueprintsCounter();
    if (m_revealedCards >= static_cast<int>(m_cards.size()))
        OnAllCardsRevealed();
}

void P301_OpenCardsController::OnAllCardsRevealed() {
    SetActive(OpenCardsContainerGO, false);
    SetActive(ContinueCardsContainerGO, true);
}

// Ignores a press until the run started by the last one has had time to finish: with 10 cards that
// is 0.5 + 10 * 0.5 = 5.5 seconds. The start value of -1000 lets the first press through.
void P301_OpenCardsController::RevealAllCards() {
    const auto now = static_cast<float>(Engine::Time::GameTime());
    if (now < m_showAllButtonPressedTime + m_buttonDelay + m_cardRevealingSpeed * static_cast<float>(m_cards.size()))
        return;
    m_showAllButtonPressedTime = now;
    if (!GameApp::ValidInstance())
        return;
    // The bar is locked while the panel scrolls by itself; RevealingTask unlocks it at the end.
    if (Scrollbar) {
        Scrollbar->SetValue(0.f);
        Scrollbar->interactable = false;
    }
    m_scrollMax = 0.f;
    if (ScrollRect && ScrollRect->content)
        m_scrollMax = ScrollRect->content->Size().x;
    // The step is one card's share of the content's width. With a width of 2000 and 10 cards it is
    // 200, so GetScrollPosition gives 0.1 for the first card and 1 for the last. The test avoids a
    // division by zero when there are no cards.
    m_scrollStep = m_cards.empty() ? 0.f : m_scrollMax / static_cast<float>(m_cards.size());
    m_scrollDampVelocity = 0.f;
    m_scrollTarget = 0.f;
    // Both end with the panel: once it is gone there are no cards left to turn.
    StartTask(RevealingTask(this));
    // The two tasks work together through m_scrollTarget: RevealingTask moves it on card by card,
    // and this one eases the view towards it.
    StartTask(ScrollingTask(this));
}

// Turns the cards in order, one every half second. Cards already turned by a tap are not counted
// again but still take their half second. The panel is tested after each wait because it may be
// gone by then.
Engine::Task P301_OpenCardsController::RevealingTask(Engine::Ref<P301_OpenCardsController> panel) {
    for (std::size_t index = 0; panel && index < panel->m_cards.size(); ++index) {
        if (const auto card = panel->m_cards[index])
            panel->RevealCard(*card);
        panel->m_scrollTarget = panel->GetScrollPosition(static_cast<int>(index));
        co_await Engine::WaitRealSeconds{m_cardRevealingSpeed};
    }
    if (!panel)
        co_return;
    // The target must end at 1, since ScrollingTask runs until the view has passed 0.99.
    panel->m_scrollTarget = 1.f;
    if (panel->Scrollbar)
        panel->Scrollbar->interactable = true;
}

// The loop stops at 0.99 rather than 1 because the damping slows down near its target. The wait of
// 0.02 seconds is also the time step given to SmoothDamp, so the two have to stay equal.
Engine::Task P301_OpenCardsController::ScrollingTask(Engine::Ref<P301_OpenCardsController> panel) {
    while (panel && panel->ScrollRect && panel->ScrollRect->NormalizedPosition() < 0.99f) {
        const float value = Engine::SmoothDamp(panel->ScrollRect->NormalizedPosition(), panel->m_scrollTarget,
                                               panel->m_scrollDampVelocity, m_scrollSpeed, m_scrollFreq);
        panel->ScrollRect->SetNormalizedPosition(value);
        co_await Engine::WaitRealSeconds{m_scrollFreq};
    }
}

void P301_OpenCardsController::OnClaimCompletedButton() {
    if (!m_rewardUnlocker || !m_rewardUnlocker->CanBeClaim())
        return;
    const auto box = BoxOf(m_rewardUnlocker.get());
    const RewardItem* reward = box.get();
    // The exact type is compared, so kinds derived from the plain box send no such event. The null
    // test comes first because typeid on a null pointer's target throws.
    if (reward && typeid(*reward) == typeid(RewardItemMisteryBox))
        Analytics::Data::ItemClaimedAnalyticsAction(box, m_rewardUnlocker->ShouldGiveDoubleQuantity()).Send();
    const auto addon = FindAddon<RewardBackendAddon>();
    const auto userData = addon ? addon->GetUserData() : nullptr;
    if (!userData)
        return;
    // Gacha unlockers have their own claim call; all others use the common one.
    const bool claimed = std::dynamic_pointer_cast<GachaUnlocker>(m_rewardUnlocker)
                             ? userData->ClaimGachaFromUnlocker(m_rewardUnlocker.get())
                             : userData->ClaimRewardFromUnlocker(m_rewardUnlocker.get());
    // The reward leaves the pending list only after a successful claim, so a failed one stays
    // pending.
    if (claimed)
        userData->RemovePending2ClaimReward(m_rewardUnlocker->Reward.get());
}

void P301_OpenCardsController::DoTranslateImpl() {
    SetText(Tap2CollectLabel, TranslationMgr->GetString("STR_TAP_TO_COLLECT"));
    SetText(OpenAllLabel, TranslationMgr->GetString("STR_CARDS_OPEN_ALL_BUTTON"));
    SetText(ContinueLabel, TranslationMgr->GetString("STR_OPEN_BOX_CONTINUE_BUTTON"));
    SetText(InfoLabel, TranslationMgr->GetString("STR_CARDS_INFO_TITLE"));
}

// The information pages.

void P301_CardInfoController::SetPanel(std::shared_ptr<RewardUnlocker>) {
    // The pages do not depend on the box, so the unlocker is ignored. The toggles are destroyed
    // and built anew, or each further call would add another set.
    for (const auto& toggle : m_toggles)
        if (toggle)
            Engine::Destroy(toggle->GetSceneObject());
    m_toggles.clear();
    for (const auto& page : InfoPanels)
        SetActive(page, false);
    m_activePanel = nullptr;
    if (InfoToggleTemplate && TogglesParent)
        for (std::size_t index = 0; index < InfoPanels.size(); ++index) {
            Engine::SceneObject& object = InfoToggleTemplate->Instantiate(TogglesParent.Get());
            if (const auto toggle = object.GetComponent<Engine::Toggle>())
                m_toggles.push_back(toggle);
        }
    // With no pages at all, GoToPage returns at once and the page stays at -1.
    m_actualPage = -1;
    GoToPage(0);
}

// A page out of range changes nothing, so the next and previous buttons need no check of their
// own. With three pages, page 0 has only the right arrow, page 1 both and page 2 only the left.
void P301_CardInfoController::GoToPage(int page) {
    if (page < 0 || page >= static_cast<int>(InfoPanels.size()))
        return;
    SetActive(LeftArrow, page > 0);
    SetActive(RightArrow, page < static_cast<int>(InfoPanels.size()) - 1);
    // The old page is switched off before the new one goes on. In the other order, going to the
    // page already shown would leave it hidden.
    SetActive(m_activePanel, false);
    m_activePanel = InfoPanels[page];
    SetActive(m_activePanel, true);
    for (const auto& toggle : m_toggles)
        if (toggle)
            toggle->SetIsOn(false);
    if (page < static_cast<int>(m_toggles.size()) && m_toggles[page])
        m_toggles[page]->SetIsOn(true);
    m_actualPage = page;
}

// The popup.

std::shared_ptr<P301_RewardsWindowViewConfiguration> P301_RewardsWindowViewController::CFG() const {
    // Parameters of another type throw, while no parameters at all give null, which callers have
    // to test for.
    if (Configuration && !ConfigurationAs<P301_RewardsWindowViewConfiguration>())
        throw std::invalid_argument("[P301_RewardsWindowViewController] - CFG: parameters of another kind");
    return ConfigurationAs<P301_RewardsWindowViewConfiguration>();
}

void P301_RewardsWindowViewController::DynamicConfigure() {
    ZEPHONPopupWindowViewController::DynamicConfigure();
    const auto parameters = CFG();
    // Every panel gets the box before one is chosen, because HasChestModel answers for the look
    // that the chest panel's SetPanel has just asked for.
    if (parameters && parameters->Reward2Open)
        for (P301_PanelController* panel : {static_cast<P301_PanelController*>(OpenBoxController.Get()),
                                            static_cast<P301_PanelController*>(OpenCardsController.Get()),
                                            static_cast<P301_PanelController*>(CardInfoController.Get())})
            if (panel)
                panel->SetPanel(parameters->Reward2Open);
    // A look without a chest model would leave nothing to tap: such a box goes straight to its cards.
    const bool hasChest = OpenBoxController && OpenBoxController->MisteryBoxVisual &&
                          OpenBoxController->MisteryBoxVisual->HasChestModel();
    // Chest and cards always get opposite states, so the two are not shown together.
    if (OpenBoxController)
        hasChest ? OpenBoxController->ShowPanel() : OpenBoxController->HidePanel();
    if (OpenCardsController)
        hasChest ? OpenCardsController->HidePanel() : OpenCardsController->ShowPanel();
    if (CardInfoController)
        CardInfoController->HidePanel();
}

// The chest is kept in m_chest so that the listener is later removed from the same object it was
// added to, even if the panel's reference has changed meanwhile.
void P301_RewardsWindowViewController::ListenToChest(bool listen) {
    if (listen && OpenBoxController && OpenBoxController->MisteryBoxVisual)
        m_chest = OpenBoxController->MisteryBoxVisual;
    if (!m_chest)
        return;
    if (listen)
        m_chest->OnFullOpenAnimationEvent.AddUniqueListener(this,
                                                            &P301_RewardsWindowViewController::OnFullOpenAnimation);
    else
        m_chest->OnFullOpenAnimationEvent.RemoveListener(this, &P301_RewardsWindowViewController::OnFullOpenAnimation);
}

void P301_RewardsWindowViewController::ShowScene(bool show) {
    if (show) {
        for (const auto& object : m_hiddenObjects)
            if (object)
                object->SetActive(true);
        m_hiddenObjects.clear();
        return;
    }
    // Looks up an object only while no reference to it is held, inactive ones included, so a
    // screen that is off at the moment is found as well.
    const auto find = []<class T>(Engine::Ref<T>& kept) {
        if (!kept)
            kept = Engine::FindFirst<T>(Engine::Inactive::Include);
    };
    find(parentM300);
    find(garage);
    find(adaptCamerasToPerformance);
    find(g000_hudWindowViewController);
    find(g001_pauseWindowViewController);
    find(followMinimapTarget);
    find(p300_rewardsWindowViewController);
    m_hiddenObjects.clear();
    const auto hide = [this](Engine::SceneObject* object) {
        // Only objects that are on are noted, so one that was off before the popup stays off after
        // it. The popup's own object is left out, or it would hide itself.
        if (object && object->IsActiveSelf() && object != &GetSceneObject()) {
            m_hiddenObjects.emplace_back(*object);
            object->SetActive(false);
        }
    };
    const auto hideObjectOf = [&hide](const auto& component) {
        if (component)
            hide(&component->GetSceneObject());
    };
    hideObjectOf(parentM300);
    hideObjectOf(garage);
    hideObjectOf(g000_hudWindowViewController);
    hideObjectOf(g001_pauseWindowViewController);
    hideObjectOf(followMinimapTarget);
    hideObjectOf(p300_rewardsWindowViewController);
    // Only the far cameras that the scene has.
    if (adaptCamerasToPerformance)
        for (std::size_t index = 0;
             index < std::min<std::size_t>(2, adaptCamerasToPerformance->farCamerasReference.size()); ++index)
            hideObjectOf(adaptCamerasToPerformance->farCamerasReference[index]);
}

void P301_RewardsWindowViewController::OnShow() {
    ZEPHONPopupWindowViewController::OnShow();
    ListenToChest(true);
    ShowScene(false);
}

// The order matters to whoever listens for the close: by the time the event is raised, the scene
// is back, the chest is no longer listened to and a reveal cut short has been stopped.
void P301_RewardsWindowViewController::OnHide() {
    ShowScene(true);
    ZEPHONPopupWindowViewController::OnHide();
    ListenToChest(false);
    if (OpenCardsController)
        OpenCardsController->StopAllTasks();
    if (const auto parameters = CFG())
        parameters->OnCloseClickEvent.Raise();
}

// Reached when the opening animation ends, and also straight from the tap when the chest has
// nothing to play.
void P301_RewardsWindowViewController::OnFullOpenAnimation() {
    if (OpenBoxController)
        OpenBoxController->HidePanel();
    if (OpenCardsController)
        OpenCardsController->ShowPanel();
}

// The chest or cards panel keeps its state beneath, so HideInfo has nothing else to bring back.
void P301_RewardsWindowViewController::ShowInfo() {
    if (CardInfoController)
        CardInfoController->ShowPanel();
}

void P301_RewardsWindowViewController::HideInfo() {
    if (CardInfoController)
        CardInfoController->HidePanel();
}

// The claim is tried before the close is requested, so it has been made by the time OnHide raises
// the close event.
void P301_RewardsWindowViewController::ClaimAndClose() {
    if (OpenCardsController)
        OpenCardsController->OnClaimCompletedButton();
    if (WindowMgr && Window)
        WindowMgr->ClosePopup(Window->Cfg(), NavigationActionPriority::ExecuteWhenReady);
}

}  // namespace QOR::ZEPHON::UI::Windows
