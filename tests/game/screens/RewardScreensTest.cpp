/*
 * Checks how chests are drawn, revealed and paid for, against the real balance tables and reward
 * data but without the windows around them. The tests build their scene objects in code; widgets
 * and the card panel are created switched off, given their fields and only then activated, since
 * activation is when they start to work. Wallet, reward inventory and car data belong to the one
 * TestGame of each test, so what is earned or claimed early in a test counts in its later sums.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/Time.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "game/screens/GameData.h"
#include "game/screens/rewards/ChestPopups.h"
#include "game/screens/rewards/GachaManager.h"
#include "game/screens/rewards/MisteryBoxVisual.h"
#include "game/screens/rewards/P301_RewardsWindowViewController.h"
#include "tests/fixtures/TestGame.h"

namespace RewardScreensTest {

using namespace Engine;
using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::UI;
using namespace QOR::ZEPHON::UI::Widgets;
using namespace QOR::ZEPHON::UI::Windows;
using namespace RozuVeviviv;
using namespace Testing;

/// The game's saved data, balance tables and reward system, without its screens.
class RewardScreens : public testing::Test {
protected:
    RewardScreens() {
        // The data arrives while the game runs, so it is stepped until all three parts are there.
        // The order matters: Rewards() dereferences the user data, so it is reached only once that
        // is not null.
        while (!FindTweaksData() || !FindAddon<RewardBackendAddon>()->GetUserData() ||
               Rewards().GachaInventory().empty())
            game.Run(0.1);
    }

    RewardAddonUserData& Rewards() const { return *Ref(FindAddon<RewardBackendAddon>()->GetUserData().get()); }

    TestGame game{{.addons = {"addons/time", "addons/balance", "addons/rewards"},
                   .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                              {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
};

// The render pool.

struct PoolEntry {
    Ref<Camera> camera;
    // A widget's set-up is parented to this while the widget holds the entry.
    Ref<Transform> spot;
};

// Every entry has a render texture of its own, so comparing textures tells which camera a widget
// has borrowed.
PoolEntry MakeEntry(const std::string& name) {
    SceneObject& object = SceneObject::Create(name);
    const Ref<Camera> camera(&object.AddComponent<Camera>());
    camera->targetTexture = std::make_shared<RenderTexture>();
    SceneObject& spot = SceneObject::Create(name + "Spot", &object.GetTransform());
    return {camera, Ref(&spot.GetTransform())};
}

// Switched off before the component is added, so the widget borrows no camera until the test
// activates it with its fields filled.
Ref<MisteryBoxVisual> MakeWidget(const std::string& name) {
    SceneObject& object = SceneObject::Create(name);
    object.SetActive(false);
    const Ref<MisteryBoxVisual> widget(&object.AddComponent<MisteryBoxVisual>());
    widget->renderToTextureObjects = Ref(&SceneObject::Create(name + "SetUp", &object.GetTransform()));
    widget->rawImage = Ref(&SceneObject::Create(name + "Picture", &object.GetTransform()).AddComponent<RawImage>());
    return widget;
}

TEST_F(RewardScreens, ChestWidgetsBorrowTheLastFreeCameraAndGiveItBack) {
    const Ref<QORRenderToTexturePool> pool(&SceneObject::Create("Pool").AddComponent<QORRenderToTexturePool>());
    const PoolEntry first = MakeEntry("First"), second = MakeEntry("Second");
    // The order matters: entries are taken from the back, so the second one goes out first.
    pool->renderToTextureObjectPool = {{first.spot, first.camera}, {second.spot, second.camera}};
    // The camera of a free entry is off; the widget that borrows the entry turns it on.
    first.camera->GetSceneObject().SetActive(false);
    second.camera->GetSceneObject().SetActive(false);

    const auto a = MakeWidget("A"), b = MakeWidget("B"), c = MakeWidget("C");
    a->GetSceneObject().SetActive(true);
    b->GetSceneObject().SetActive(true);
    // Each through its own camera, the last free one first; the set-up stands in front of it.
    EXPECT_EQ(a->rawImage->texture, second.camera->targetTexture);
    EXPECT_EQ(b->rawImage->texture, first.camera->targetTexture);
    EXPECT_EQ(a->renderToTextureObjects->GetTransform().Parent(), second.spot.Get());
    EXPECT_TRUE(second.camera->GetSceneObject().IsActiveSelf());
    // With none left a widget shows no picture rather than another's.
    c->GetSceneObject().SetActive(true);
    EXPECT_FALSE(c->HasRenderTexture());
    EXPECT_FALSE(c->rawImage->GetSceneObject().IsActiveSelf());

    // Switching a widget off returns its camera. The set-up is detached and hidden as well, or it
    // would stand in the next borrower's picture.
    a->GetSceneObject().SetActive(false);
    EXPECT_FALSE(second.camera->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(a->renderToTextureObjects->GetTransform().Parent(), nullptr);
    EXPECT_FALSE(a->renderToTextureObjects->IsActiveSelf());
    // Only the second entry is back, as B still holds the first.
    ASSERT_EQ(pool->renderToTextureObjectPool.size(), 1u);
    // An entry given back twice is free once.
    pool->FreeRenderToTextureObject({second.spot, second.camera});
    EXPECT_EQ(pool->renderToTextureObjectPool.size(), 1u);
    // The entry just returned can be borrowed again, which empties the pool once more.
    a->GetSceneObject().SetActive(true);
    EXPECT_EQ(a->rawImage->texture, second.camera->targetTexture);
    EXPECT_TRUE(pool->renderToTextureObjectPool.empty());
}

TEST_F(RewardScreens, AChestShowsOnlyTheModelOfItsLookAndKnowsWhenItHasNone) {
    const auto widget = MakeWidget("Chest");
    std::vector<Ref<Animator>> models;
    for (const int look : {0, 1}) {
        SceneObject& model = SceneObject::Create("Look" + std::to_string(look), &widget->GetTransform());
        models.emplace_back(&model.AddComponent<Animator>());
        // Each entry pairs a model's animator with the look it stands for. The looks here are 0
        // and 1, so 1 finds the second model and 4 finds none.
        widget->visualChests.push_back({models.back(), look});
    }
    widget->GetSceneObject().SetActive(true);
    auto box = MakeData<RewardItemMisteryBox>();
    box->VisualRepresentation = 1;
    widget->SetRewardVisualRepresentation(*box);
    EXPECT_TRUE(widget->HasChestModel());
    EXPECT_EQ(widget->BoxAnimator, models[1]);
    EXPECT_FALSE(models[0]->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(models[1]->GetSceneObject().IsActiveSelf());
    // A look without a model hides them all; the reveal then skips the chest, which could never be opened.
    box->VisualRepresentation = 4;
    widget->SetRewardVisualRepresentation(*box);
    EXPECT_FALSE(widget->HasChestModel());
    // BoxAnimator keeps the last model that matched, so it does not tell whether the present look
    // has one; HasChestModel does.
    EXPECT_EQ(widget->BoxAnimator, models[1]);
    EXPECT_FALSE(models[1]->GetSceneObject().IsActiveSelf());
}

TEST_F(RewardScreens, AChestsSparksMoveOnRealTimeOnlyWhileTheGameStandsStill) {
    const auto sparks = [this](bool unscaled) {
        // One burst of five particles that live 30 seconds and do not move. None dies during the
        // test, so particle 0 stays the same one and its age measures the time the system has run.
        SceneObject& object = game.World().Instantiate(
            "components: {ParticleSystem: {looping: false, burst: 5, rate: 0, startLifetime: 30, startSpeed: 0}}");
        if (unscaled)
            object.AddComponent<QORParticleSystemUnscaledTime>();
        return Ref(object.GetComponent<ParticleSystem>().Get());
    };
    const Ref<ParticleSystem> kept = sparks(true), plain = sparks(false);
    game.Run(0.1);
    const float start = kept->Particles()[0].age;
    // At normal speed the extra component must make no difference.
    ASSERT_EQ(plain->Particles()[0].age, start);
    Time::SetTimeScale(0.f);
    // Half a second passes with game time stopped: the first system ages by 0.5, the plain one not
    // at all.
    game.Run(0.5);
    EXPECT_NEAR(kept->Particles()[0].age - start, 0.5f, 0.05f) << "a chest's effect goes on under a pause";
    EXPECT_NEAR(plain->Particles()[0].age, start, 0.001f);
    // At a time scale of 0.01 or more it runs on game time alone, never twice.
    Time::SetTimeScale(1.f);
    const float before = kept->Particles()[0].age;
    game.Run(0.5);
    // Fed by both clocks, the particles would have aged by 1.0 here instead of 0.5.
    EXPECT_NEAR(kept->Particles()[0].age - before, 0.5f, 0.05f);
}

// The cards of the reveal.

class RevealCards : public RewardScreens {
protected:
    // The panel stays switched off until its template, card parent and both button containers are
    // set.
    RevealCards() {
        SceneObject& object = SceneObject::Create("Cards");
        object.SetActive(false);
        panel = Ref(&object.AddComponent<P301_OpenCardsController>());
        panel->CardItemTemplate = LoadAsset<Template>("rewards/reward-card");
        panel->CardsItemParent = Ref(&SceneObject::Create("Content", &object.GetTransform()).GetTransform());
        panel->OpenCardsContainerGO = Ref(&SceneObject::Create("OpenAll", &object.GetTransform()));
        panel->ContinueCardsContainerGO = Ref(&SceneObject::Create("Continue", &object.GetTransform()));
        object.SetActive(true);
        // A car that is won by blueprints.
        for (const auto& unlock : FindTweaksData()->CarUnlockRequirements)
            if (const auto* price = unlock->Find(PriceType::BLUEPRINT); price && !unlock->Find(PriceType::DISTANCE)) {
                // The first car that has a blueprint price and no distance condition. If the
                // tables hold none, car stays INVALID.
                car = unlock->CarId;
                break;
            }
    }

    // Wraps the rewards in a box and starts its unlock now, which is the form SetPanel takes. The
    // cards come in the order of the list, so Cards()[i] shows rewards[i]. A test that needs only
    // the box takes Reward from the result.
    std::shared_ptr<RewardUnlocker> Unlocker(std::vector<std::shared_ptr<RewardItem>> rewards) const {
        auto box = MakeData<RewardItemMisteryBox>();
        box->Rewards = std::move(rewards);
        box->UnLockedWith = RewardItem::UnlockType::HARD_CURRENCY;
        auto unlocker = MakeData<RewardUnlocker>();
        unlocker->SetRewardAndStartUnlock(box, DateTime::UtcNow(), 0);
        return unlocker;
    }
    // Uses the value that car has at the time of the call, so a test that picks another car must
    // do so first.
    std::shared_ptr<RewardItem> Blueprints(std::uint32_t quantity) const {
        auto reward = MakeData<RewardItemCarBlueprint>();
        reward->Type = car;
        reward->Quantity = quantity;
        return reward;
    }
    std::shared_ptr<RewardItem> Coins(std::uint32_t quantity) const {
        auto reward = MakeData<RewardItemSoftCurrency>();
        reward->Quantity = quantity;
        return reward;
    }
    // Reads the text whether or not the label shows, so visibility needs a check of its own.
    std::string Total(int card) const { return panel->Cards()[card]->BP_PostCompletedText->text; }

    Ref<P301_OpenCardsController> panel;
    CarType car = CarType::INVALID;
};

TEST_F(RevealCards, BlueprintCardsCountWhatTheyGiveOnceWhetherPaidBeforeOrAtTheClaim) {
    ASSERT_NE(car, CarType::INVALID);
    // An owned car shows the plain total, which is what the wallet will hold.
    CurrentSlot()->GetCarData(car)->Owned = true;
    // Five blueprints are held before any card is turned.
    game.Wallet().EarnOfCurrency(ZEPHONWallet::GetBlueprintCurrencyName(car), 5);

    panel->SetPanel(Unlocker({Blueprints(3), Coins(100), Blueprints(4)}));
    ASSERT_EQ(panel->Cards().size(), 3u);
    panel->RevealCard(*panel->Cards()[0]);
    EXPECT_EQ(panel->GetBlueprintCount(*panel->Cards()[0]->Reward()), 3);
    // 5 held and 3 on the turned card make 8. The 4 on the card that is still face down are not
    // counted yet.
    EXPECT_EQ(Total(0), "8");
    panel->RevealCard(*panel->Cards()[2]);
    // Turning the third card brings the total to 5 + 3 + 4 = 12, and the first card, already face
    // up, is brought up to date with it.
    EXPECT_EQ(Total(0), "12");
    EXPECT_EQ(Total(2), "12");

    // Opened for gold, a box is paid out before its cards are shown: they must not add to the wallet twice.
    const auto paid = Unlocker({Blueprints(3), Blueprints(4)});
    paid->Claim();
    // 5 + 3 + 4 = 12. The first box was shown but never claimed, so this also proves that turning
    // cards pays nothing into the wallet.
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency(ZEPHONWallet::GetBlueprintCurrencyName(car)), 12u);
    panel->SetPanel(paid);
    panel->RevealCard(*panel->Cards()[0]);
    // The wallet already holds 12, so the 4 of the card still face down are left out: 12 - 4 = 8.
    // Adding the card's own 3 again would show 15.
    EXPECT_EQ(Total(0), "8");
    panel->RevealCard(*panel->Cards()[1]);
    EXPECT_EQ(Total(1), "12");
}

// A car sold only for money still takes blueprints for its upgrades: its card counts them, where it read 0.
TEST_F(RevealCards, ACarNotSoldForBlueprintsCountsTheBlueprintsHeld) {
    // Looks for a car with neither a blueprint nor a distance price that the player does not own.
    // HasCarData is asked first, so GetCarData is called only for a car that has an entry.
    for (const auto& unlock : FindTweaksData()->CarUnlockRequirements)
        if (!unlock->Find(PriceType::BLUEPRINT) && !unlock->Find(PriceType::DISTANCE) &&
            !(CurrentSlot()->HasCarData(unlock->CarId) && CurrentSlot()->GetCarData(unlock->CarId)->Owned)) {
            car = unlock->CarId;
            break;
        }
    ASSERT_NE(car, CarType::INVALID);
    game.Wallet().EarnOfCurrency(ZEPHONWallet::GetBlueprintCurrencyName(car), 2);
    panel->SetPanel(Unlocker({Blueprints(4)}));
    panel->RevealCard(*panel->Cards()[0]);
    // 2 held and 4 on the card.
    EXPECT_EQ(Total(0), "6");
    // Without a blueprint price there is no goal to count towards, so the plain total shows and
    // both progress views stay hidden.
    EXPECT_TRUE(panel->Cards()[0]->BP_PostCompleted->IsActiveSelf());
    EXPECT_FALSE(panel->Cards()[0]->BP_NotCompleted->IsActiveSelf());
    EXPECT_FALSE(panel->Cards()[0]->BP_Completed->IsActiveSelf());
}

TEST_F(RevealCards, TheWayOnShowsOnceEveryCardIsTurnedAndAtOnceForAnEmptyBox) {
    panel->SetPanel(Unlocker({Coins(10), Coins(20)}));
    EXPECT_TRUE(panel->OpenCardsContainerGO->IsActiveSelf());
    EXPECT_FALSE(panel->ContinueCardsContainerGO->IsActiveSelf());
    panel->RevealCard(*panel->Cards()[1]);
    panel->RevealCard(*panel->Cards()[1]);  // A face-up card turns no more.
    // Counting the second press would make 2 of 2 and show the way on with the first card still
    // face down.
    EXPECT_EQ(panel->RevealedCards(), 1);
    EXPECT_FALSE(panel->ContinueCardsContainerGO->IsActiveSelf());
    panel->RevealCard(*panel->Cards()[0]);
    EXPECT_TRUE(panel->ContinueCardsContainerGO->IsActiveSelf());
    EXPECT_FALSE(panel->OpenCardsContainerGO->IsActiveSelf());

    // A box with nothing in it leads straight on to the claim.
    panel->SetPanel(Unlocker({}));
    // No card will ever be turned here, so SetPanel itself has to switch the two containers.
    EXPECT_TRUE(panel->Cards().empty());
    EXPECT_TRUE(panel->ContinueCardsContainerGO->IsActiveSelf());
    EXPECT_FALSE(panel->OpenCardsContainerGO->IsActiveSelf());
}

TEST_F(RevealCards, RevealAllTurnsTheRestInStepsIgnoresPressesMeanwhileAndEndsWithThePanel) {
    panel->SetPanel(Unlocker({Coins(1), Coins(2), Coins(3), Coins(4)}));
    panel->RevealCard(*panel->Cards()[1]);
    panel->RevealAllCards();
    panel->RevealAllCards();  // Within the wait of the first press.
    // One card turned by hand and the first one, which RevealAllCards turns at once. Had the
    // second press counted, there would be three.
    EXPECT_EQ(panel->RevealedCards(), 2);
    // The steps are half a second apart. The extra 0.05 puts this check and the next two just past
    // a step, at 0.55, 1.05 and 1.55 seconds, and not on its edge. A card that is already face up
    // still uses up its step.
    game.Run(0.55);
    EXPECT_EQ(panel->RevealedCards(), 2);  // The second card was face up already.
    game.Run(0.5);
    EXPECT_EQ(panel->RevealedCards(), 3);
    EXPECT_FALSE(panel->ContinueCardsContainerGO->IsActiveSelf());
    game.Run(0.5);
    EXPECT_EQ(panel->RevealedCards(), 4);
    EXPECT_TRUE(panel->ContinueCardsContainerGO->IsActiveSelf());

    // A panel that goes takes its turning with it.
    panel->SetPanel(Unlocker({Coins(1), Coins(2), Coins(3)}));
    // Lets any wait left from the last round run out, or the press below could be ignored.
    game.Run(3.);
    panel->RevealAllCards();
    EXPECT_EQ(panel->RevealedCards(), 1);
    panel->GetSceneObject().SetActive(false);
    // Time enough for the other two cards at half a second each, had the turning gone on.
    game.Run(2.);
    EXPECT_EQ(panel->RevealedCards(), 1);
}

TEST_F(RevealCards, OpeningAStoredChestAtOncePaysOnlyForAChestThatIsThere) {
    const Ref<P305_RewardsWindowViewController> popup(
        &SceneObject::Create("UnlockNow").AddComponent<P305_RewardsWindowViewController>());
    // Points the popup at an inventory slot and presses the button at once. The popup keeps that
    // slot afterwards, which the second tap at the end relies on.
    const auto open = [&popup](int slot) {
        auto parameters = std::make_shared<P305_RewardsWindowViewConfiguration>();
        parameters->rewardData = FindAddon<RewardBackendAddon>()->GetUserData();
        parameters->index = slot;
        popup->SetConfiguration(parameters);
        popup->UnlockWithHardCurrency();
    };
    game.Wallet().EarnOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, 100);
    // Amounts are read after the 100 gold are earned, so later checks compare with what the wallet
    // really held.
    const std::uint32_t gold = game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN);
    const std::uint32_t coins = game.Wallet().GetQuantityOfCurrency(UserWallet::SOFT_CURRENCY_TOKEN);
    open(1);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN), gold)
        << "an empty slot costs nothing";

    // Only the box is wanted here. Its price, waiting time and ways to unlock are overwritten
    // before it goes into the inventory.
    const auto box = Unlocker({Coins(70)})->Reward;
    box->RequiredHardCurrency2Unlock = 3;
    box->RequiredTime2UnlockInSeconds = 3600;
    box->UnLockedWith = static_cast<RewardItem::UnlockType>(1 | 4);  // Time, or gold to cut it short.
    // The box takes the path of a chest found in the world: placed at spawn point 201, then moved
    // from there to the inventory, where it lands in slot 0. These are asserts because all that
    // follows needs the chest to be there.
    ASSERT_TRUE(Rewards().AddWorldRewardForSpawnPoint(201, box));
    ASSERT_TRUE(FindAddon<RewardBackendAddon>()->AddReward2InventoryFromWorld(201, box));
    ASSERT_EQ(Rewards().GetRewardFromInventoryAt(0), box);
    open(0);
    // Checks only that gold was taken, not how much; the 70 coins of the chest must arrive in
    // full.
    EXPECT_LT(game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN), gold);
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency(UserWallet::SOFT_CURRENCY_TOKEN), coins + 70);
    EXPECT_EQ(Rewards().GetRewardFromInventoryAt(0), nullptr);
    EXPECT_EQ(Rewards().GetRewardUnlockerAt(0), nullptr) << "the unlock slot is untouched";
    // A second tap finds nothing left to pay for.
    const std::uint32_t paid = game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN);
    // The popup still points at slot 0, which is empty by now, so this ends like the empty slot
    // above.
    popup->UnlockWithHardCurrency();
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN), paid);
}

// The premium crate.

TEST_F(RewardScreens, ACrateWaitingToBeOpenedIsNotPaidForAgain) {
    const Ref<GachaManager> gacha(&SceneObject::Create("Gacha").AddComponent<GachaManager>());
    gacha->OnInitialize(nullptr);
    const auto offer = gacha->CurrentGachaUnlocker();
    ASSERT_TRUE(offer && offer->CanUseHardCurrency());
    const std::uint32_t price = offer->RequiredHardCurrency2Unlock();
    // Enough for two crates, so a second purchase cannot fail merely for lack of gold.
    game.Wallet().EarnOfCurrency(UserWallet::HARD_CURRENCY_TOKEN, 2 * price);
    const std::uint32_t before = game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN);

    gacha->OnPurchaseGacha();
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN), before - price);
    // The crate is paid for but not yet opened, so its reward waits to be claimed.
    EXPECT_EQ(Rewards().Pending2ClaimRewardCount(), 1);
    // While that reward waits, another press must change neither the gold nor the number of
    // rewards waiting.
    gacha->OnPurchaseGacha();
    EXPECT_EQ(game.Wallet().GetQuantityOfCurrency(UserWallet::HARD_CURRENCY_TOKEN), before - price);
    EXPECT_EQ(Rewards().Pending2ClaimRewardCount(), 1);
}

}  // namespace RewardScreensTest
