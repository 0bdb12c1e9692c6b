/*
 * Checks the garage and store widgets against a running game that has a save slot, a wallet and
 * balance tables. The Garage fixture steps the game until the tweak data is there; the tests then
 * build widgets, mostly from small inline templates, feed them data and read back labels, active
 * flags and events. UpgradePopup adds an upgrade window whose step and requirements are written by
 * the test. Widgets and tests work on the same current slot and wallet, so a purchase made through
 * a widget shows up directly in what the test reads.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/content/Template.h"
#include "engine/runtime/EnumNames.h"
#include "game/progression/cars/CarColor.h"
#include "game/progression/cars/CarInfo.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "game/progression/store/ZEPHONStoreItems.h"
#include "game/screens/GameData.h"
#include "game/screens/garage/CarInfoProxyList.h"
#include "game/screens/garage/DistanceBanner.h"
#include "game/screens/garage/GarageStandCarSelector.h"
#include "game/screens/garage/M210_GarageWindowViewController.h"
#include "game/screens/garage/PurchaseCarButton.h"
#include "game/screens/store/PurchaseInAppWithButton.h"
#include "game/screens/widgets/CardItem.h"
#include "tests/fixtures/TestGame.h"

namespace GarageScreensTest {

using namespace Engine;
using namespace QOR::ZEPHON;
using namespace QOR::ZEPHON::UI;
using namespace RozuVeviviv;
using namespace Testing;
using Widgets::DistanceBanner;

// Labels are compared as raw strings, so the sprite tag is part of the expected text. Index 0 goes
// with hard currency and index 1 with soft.
constexpr char HardIcon[] = R"(<sprite="TextMeshIcons" index=0>)";
constexpr char SoftIcon[] = R"(<sprite="TextMeshIcons" index=1>)";

/// The game's saved data and balance tables, without its screens.
class Garage : public testing::Test {
protected:
    // The loop ends only once the tweak data is found, so no test body starts without it. The game
    // member is already built here, as members are initialised before the constructor's body runs.
    Garage() {
        while (!FindTweaksData())
            game.Run(0.1);
    }

    // Resolved anew on each call. A test that restarts the game has to ask again afterwards
    // instead of keeping a reference from the run before.
    ZEPHONSlot& Slot() const { return *Ref(CurrentSlot().get()); }
    ZEPHONWallet& Wallet() const { return *Ref(CurrentGameWallet().get()); }
    // The path is relative to the given object and has to lead to a child with a Text, because
    // both lookups are dereferenced directly.
    Text& Label(SceneObject& object, std::string_view path) const {
        return *object.GetTransform().Find(path)->GetComponent<Text>();
    }

    // The user and app data classes are given as text. The distance test fetches the app data as
    // ZEPHONAppConfig, so the name here and that type have to agree.
    TestGame game{{.addons = {"addons/time", "addons/balance"},
                   .fields = {{"UserDataClassName", "QOR.ZEPHON.ZEPHONUser"},
                              {"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}}};
};

TEST_F(Garage, DistancesReadInTheUnitOfTheSettingsWithTwoDecimalsOfTheLanguage) {
    struct Case {
        DisplayUnits units;
        float distance, target;
        // True when the two distances are metres that still have to be converted; false when they
        // are already in the shown unit and only need formatting.
        bool convert;
        std::string text;
        DeviceLanguage language = DeviceLanguage::English;
    };
    // With conversion, 1234.5 m becomes 1.2345 and reads 1.23 KM, and 5000 m divided by 1609.344
    // is about 3.107 and reads 3.11 MI. Without it, 3 and 5 stay as they are. The last row repeats
    // the first in Spanish, where only the decimal sign differs.
    const Case cases[] = {
        {DisplayUnits::KmH, 1234.5f, 5000.f, true, "1.23/5.00 KM"},
        {DisplayUnits::MpH, 0.f, 5000.f, true, "0.00/3.11 MI"},
        {DisplayUnits::KmH, 3.f, 5.f, false, "3.00/5.00 KM"},
        {DisplayUnits::MpH, 1609.344f, 1609.344f, true, "1.00/1.00 MI"},
        {DisplayUnits::KmH, 1234.5f, 5000.f, true, "1,23/5,00 KM", DeviceLanguage::Spanish},
    };
    for (const Case& c : cases) {
        // FormatDistance takes neither the language nor the unit as an argument, so both are put
        // in place before each call.
        Service<TextCulture>().culture = Culture::Find(c.language);
        game.App().GetAppData<ZEPHONAppConfig>()->Units = c.units;
        EXPECT_EQ(DistanceBanner::FormatDistance(c.distance, c.target, c.convert), c.text);
    }
    // The last row leaves Spanish in the service; clearing it keeps that culture from outlasting
    // the test.
    Service<TextCulture>().culture = nullptr;
}

TEST_F(Garage, ADistanceButtonWeighsTheDistanceInMetres) {
    struct Case {
        std::uint32_t price;
        double driven;
        // The first flag is the expected state of the button that waits for the distance, the
        // second that of the button that claims the car. They are opposites in every row.
        bool shown, ready;
        std::string label;
    };
    // In whole kilometres the first price would be 0 and hidden, and the second would look reached at 5.4 km.
    const Case cases[] = {
        {500, 0, true, false, " 0.00/0.50 KM"},
        {5500, 5400, true, false, " 5.40/5.50 KM"},
        {5500, 5500, false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price);
        // The restart comes before the distance is written, so that the slot, the requirement and
        // both buttons of a row belong to the same run of the game.
        game.Restart();
        Slot().TotalDistance(c.driven);
        // The requirement is written by hand instead of being read from the balance tables, which
        // leaves the row in full control of the price.
        auto unlock = MakeData<CarUnlockRequirement>();
        unlock->CarId = CarType::SC02_SUPERLIGHT;
        auto price = MakeData<Gameplay::Tweaks::Data::CarUnlock::Requirement>();
        price->PriceId = PriceType::DISTANCE;
        price->Amount = c.price;
        unlock->Requirements.push_back(price);
        // This button hides as soon as the purchase is possible, and its twin below hides while it
        // is not. With 5400 m of 5500 m only this one stays; at exactly 5500 m only the twin does,
        // so meeting the price counts as reaching it.
        SceneObject& pending = game.World().Instantiate(R"(
components: {Button: , PurchaseCarButton: {PriceId: DISTANCE, PriceLabel: ./Label, ShowIfCanPurchase: false}}
children: {Label: {components: {Text: }}})");
        SceneObject& claim = game.World().Instantiate(R"(
components: {Button: , PurchaseCarButton: {PriceId: DISTANCE, PriceLabel: ./Label, ShowIfCanNotPurchase: false}}
children: {Label: {components: {Text: }}})");
        pending.GetComponent<Widgets::PurchaseCarButton>()->SetRequisite(unlock->CarId, unlock);
        claim.GetComponent<Widgets::PurchaseCarButton>()->SetRequisite(unlock->CarId, unlock);
        EXPECT_EQ(pending.IsActiveSelf(), c.shown);
        EXPECT_EQ(claim.IsActiveSelf(), c.ready);
        // The text is compared only while the waiting button is visible. The empty label of the
        // third row is therefore a filler and not an expectation.
        if (c.shown)
            EXPECT_EQ(Label(pending, "Label").text, c.label);
    }
}

TEST_F(Garage, ABlueprintButtonShowsTheCountAndBuysNothingShort) {
    // Blueprints are a currency of their own for each car, so the name is derived from the car
    // type. Three of the ten needed are earned, and the label, the bar and the shortfall below all
    // follow from these two numbers.
    Wallet().EarnOfCurrency(ZEPHONWallet::GetBlueprintCurrencyName(CarType::SC02_SUPERLIGHT), 3);
    auto unlock = MakeData<CarUnlockRequirement>();
    unlock->CarId = CarType::SC02_SUPERLIGHT;
    auto price = MakeData<Gameplay::Tweaks::Data::CarUnlock::Requirement>();
    price->PriceId = PriceType::BLUEPRINT;
    price->Amount = 10;
    unlock->Requirements.push_back(price);
    SceneObject& object = game.World().Instantiate(R"(
components: {Button: , PurchaseCarButton: {PriceId: BLUEPRINT, PriceLabel: ./Label, Slider: ./Bar}}
children: {Label: {components: {Text: }}, Bar: {components: {Slider: }}})");
    const auto button = object.GetComponent<Widgets::PurchaseCarButton>();
    button->SetRequisite(unlock->CarId, unlock);
    EXPECT_EQ(Label(object, "Label").text, "3/10");
    const auto bar = object.GetTransform().Find("Bar")->GetComponent<Slider>();
    // The bar counts in blueprints and not as a fraction: its maximum is the price, 10, and its
    // value what the wallet holds, 3.
    EXPECT_EQ(bar->maxValue, 10.f);
    EXPECT_EQ(bar->Value(), 3.f);

    // The log starts after the set-up, so it holds only what the click causes.
    EventLog log;
    log.Watch("short", Wallet().OnShortOnCurrencyEvent);
    log.Watch("bought", button->OnPurchaseCarEvent);
    object.GetComponent<Button>()->onClick.Raise();
    // The shortfall is 10 - 3 = 7 and is reported first. The purchase event follows even though
    // nothing was bought, with False as its result, so a listener has to look at that value.
    EXPECT_THAT(log.Take(), testing::ElementsAre("short BluePrint SC02_SUPERLIGHT 7", "bought False"));
    EXPECT_FALSE(Slot().GetCarData(CarType::SC02_SUPERLIGHT)->Owned);
}

/// An upgrade popup on the current car, for a step that the test writes.
class UpgradePopup : public Garage {
protected:
    using Step = Gameplay::Tweaks::Data::CarUpgrade::UpgradeLevel;
    using Need = Gameplay::Tweaks::Data::CarUpgrade::Requirement;

    // Turns each pair into one requirement of a single step, in the order given, and opens the
    // popup on it for the current car. The configuration is returned because its
    // OnUpgradePurchasedEvent is what the tests watch.
    std::shared_ptr<Windows::M210_GarageWindowViewConfiguration>
    Open(std::vector<std::pair<CarUpgradeParameterType, int>> needs) {
        auto step = MakeData<Step>();
        // The purchase test counts on this 4 when it compares the car's rank before and after.
        step->RankIncrement = 4;
        for (const auto& [type, quantity] : needs) {
            auto need = MakeData<Need>();
            need->RequirementType = type;
            need->Quantity = quantity;
            step->Requirements.push_back(need);
        }
        auto parameters = std::make_shared<Windows::M210_GarageWindowViewConfiguration>();
        parameters->TweaksData = FindTweaksData();
        parameters->TheSlot = CurrentSlot();
        parameters->TheWallet = CurrentGameWallet();
        parameters->CurrentCarData = Slot().CurrentCarData();
        // Buying a POWER step raises the car's SpeedUpdadeLevel, which is why the tests read that
        // field.
        parameters->UpgradeType = UpgradeType::POWER;
        parameters->UpgradeData = step;
        // The configuration is handed over before DynamicConfigure is called. Both calls run on
        // the same popup each time, so a second Open stands for closing the window and opening it
        // again.
        popup->SetConfiguration(parameters);
        popup->DynamicConfigure();
        return parameters;
    }

    // Both labels sit inside Needs, so hiding that group hides the level and the price with it.
    // The view is declared before popup because popup is looked up on it, and members are
    // initialised in the order of declaration.
    SceneObject& view = game.World().Instantiate(R"(
components:
  M210_GarageWindowViewController:
    GroupPreRequisitesGo: ./Missing
    GroupRequisitesGo: ./Needs
    LevelValue: ./Needs/Level
    RequisitesPurchaseButtonLabel: ./Needs/Price
children:
  Missing:
  Needs: {children: {Level: {components: {Text: }}, Price: {components: {Text: }}}})");
    Ref<Windows::M210_GarageWindowViewController> popup = view.GetComponent<Windows::M210_GarageWindowViewController>();
};

TEST_F(UpgradePopup, ASecondTapWhileClosingBuysNothingMore) {
    // A reference, so the checks after each tap read the car's present values. The rank on the
    // next line is a copy, to keep the value from before the purchase.
    const CarData& car = *Slot().CurrentCarData();
    const int rank = car.CurrentRank;
    const auto parameters = Open({{CarUpgradeParameterType::SOFT_CURRENCY, 100}});
    EventLog log;
    log.Watch("purchased", parameters->OnUpgradePurchasedEvent);
    // The label is one ahead of the level that the purchase stores: the step shown as 2 is the one
    // that brings SpeedUpdadeLevel from 0 to 1.
    EXPECT_EQ(Label(view, "Needs/Level").text, "2");
    EXPECT_EQ(Label(view, "Needs/Price").text, std::string(SoftIcon) + " 100");

    // Two taps with no Open in between. The first one buys; the second has to find the popup
    // already used up.
    popup->OnUpgradePurchasedClickEvent();
    popup->OnUpgradePurchasedClickEvent();
    EXPECT_EQ(car.SpeedUpdadeLevel, 1);
    EXPECT_EQ(car.CurrentRank, rank + 4);
    // One step costs 100, so 900 left means that the wallet held 1000 and paid once. A second
    // payment would leave 800.
    EXPECT_EQ(Wallet().GetQuantityOfCurrency("Soft"), 900u);
    // The label still shows the step that was bought, although the car has moved on: the purchase
    // does not lay the popup out again.
    EXPECT_EQ(Label(view, "Needs/Level").text, "2");
    // A single entry shows that the ignored tap raises no event either.
    EXPECT_THAT(log.Take(), testing::ElementsAre("purchased"));

    // Opening again lets the popup sell once more, so the limit is one purchase per opening and
    // not one per popup object.
    Open({{CarUpgradeParameterType::SOFT_CURRENCY, 100}});
    popup->OnUpgradePurchasedClickEvent();
    EXPECT_EQ(car.SpeedUpdadeLevel, 2) << "a new opening sells the next step";
}

TEST_F(UpgradePopup, AShortfallSpendsNothingAndStillAnswers) {
    const auto parameters = Open({{CarUpgradeParameterType::HARD_CURRENCY, 250}});
    EventLog log;
    log.Watch("short", Wallet().OnShortOnCurrencyEvent);
    log.Watch("purchased", parameters->OnUpgradePurchasedEvent);
    popup->OnUpgradePurchasedClickEvent();
    // The wallet holds 50 of the 250 needed, hence a shortfall of 200. OnUpgradePurchasedEvent
    // follows all the same: it tells that the tap was dealt with, not that something was bought,
    // so success has to be read from the car or the wallet.
    EXPECT_THAT(log.Take(), testing::ElementsAre("short Hard 200", "purchased"));
    EXPECT_EQ(Slot().CurrentCarData()->SpeedUpdadeLevel, 0);
    EXPECT_EQ(Wallet().GetQuantityOfCurrency("Hard"), 50u);
}

TEST_F(UpgradePopup, AMissingLevelShowsOnlyWhatIsMissing) {
    // One requirement is a level that the car lacks, the other a single coin that the wallet can
    // pay. The missing level decides for the whole popup: the group with the price is hidden even
    // though the coin is there.
    Open({{CarUpgradeParameterType::NEEDED_BRAKE_LEVEL_AT, 2}, {CarUpgradeParameterType::SOFT_CURRENCY, 1}});
    EXPECT_TRUE(view.GetTransform().Find("Missing")->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(view.GetTransform().Find("Needs")->GetSceneObject().IsActiveSelf());
}

TEST_F(Garage, ACardShowsAnAmountOnlyForCurrency) {
    SceneObject& object = game.World().Instantiate(R"(
components:
  Animator: {controller: {states: {Idle: {clip: {length: 1}}}}}
  CardItem: {ValueLabel: ./Value, CardItemAnimator: ., FrontFaceGO: ./Front, BackFaceGO: ./Back, CurrencyGO: ./Currency,
             UpgradeGO: ./Upgrade, BlueprintGO: ./Blueprint}
children: {Value: {components: {Text: }}, Front: , Back: , Currency: , Upgrade: , Blueprint: })");
    const auto card = object.GetComponent<Widgets::CardItem>();
    // Reads the part's own flag, so each group is judged by what the card itself switched on or
    // off.
    const auto active = [&](std::string_view part) {
        return object.GetTransform().Find(part)->GetSceneObject().IsActiveSelf();
    };
    // The last argument says whether the card is dealt face down. It is false for these first
    // cards and true further below, where the reveal is tested.
    card->ConfigureCard(ItemType::HARD_CURRENCY, 1500, false, false);
    EXPECT_EQ(Label(object, "Value").text, std::string(HardIcon) + " 1,500");
    EXPECT_TRUE(active("Currency") && !active("Upgrade") && !active("Blueprint"));
    card->ConfigureCard(ItemType::SOFT_CURRENCY, 20, false, false);
    EXPECT_EQ(Label(object, "Value").text, std::string(SoftIcon) + " 20");
    card->ConfigureCard(ItemType::UPGRADE_BRAKE, 7, false, false);
    // The 20 is left over from the coin card before. An upgrade card does not write to the label,
    // so its 7 must not turn up there.
    EXPECT_EQ(Label(object, "Value").text, std::string(SoftIcon) + " 20") << "points show no amount";
    EXPECT_TRUE(!active("Currency") && active("Upgrade"));
    // The item type is looked up from the car, and the card then has to find its way back from the
    // item type to the same car.
    const ItemType blueprint = FindTweaksData()->GetBlueprintFromCarId(CarType::SC04_SUPERWASP);
    card->ConfigureCard(blueprint, 40, false, false);
    EXPECT_EQ(card->GetCarType4ItemType(), CarType::SC04_SUPERWASP);
    EXPECT_TRUE(active("Blueprint") && !active("Upgrade"));

    const auto animator = object.GetComponent<Animator>();
    EXPECT_FALSE(animator->IsEnabled()) << "a card dealt face up never animates";
    // Flipping a card that lies face up hides it at once: the animator stays off and RevealCard
    // stays false.
    card->Flip();
    EXPECT_TRUE(card->IsHidden());
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_FALSE(animator->GetBool("RevealCard"));
    // Dealing again sets the card up afresh, this time with its back showing, so the next flip is
    // a reveal.
    card->ConfigureCard(ItemType::HARD_CURRENCY, 1, false, true);
    EXPECT_TRUE(active("Back") && !active("Front"));
    card->Flip();
    EXPECT_FALSE(card->IsHidden());
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_TRUE(animator->GetBool("RevealCard"));
    // Flip only enables the animator and sets RevealCard. No frame has run since, so the back is
    // still the active face.
    EXPECT_TRUE(active("Back")) << "the animation swaps the faces";
}

TEST_F(Garage, AProductShowsTheIconOfWhatItSellsAndNoneBeforeMoney) {
    // The detail template is registered under its name before the button that refers to it is
    // built.
    game.World().AddDocument("test/detail", R"(
components: {PurchaseItemDetail: {AmountLabel: ./Amount}}
children: {Amount: {components: {Text: }}})");
    SceneObject& object = game.World().Instantiate(R"(
components: {Button: , PurchaseInAppWithButton: {ItemDetailTemplate: test/detail, ItemDetailParent: ., ButtonSingleLabel: ./Price}}
children: {Price: {components: {Text: }}})");
    const auto button = object.GetComponent<Widgets::PurchaseInAppWithButton>();
    struct Case {
        std::shared_ptr<InAppPurchaseItem> product;
        std::string amount, price;
    };
    // A product names only its pack. The amounts and the price of 550 expected below are not set
    // here, so changing the balance of these packs changes the expected texts too.
    auto softForMoney = std::make_shared<Gameplay::Revenue::TweakableSoftCurrencyInAppPurchaseItem>();
    softForMoney->PackId = PackSoftCurrencyType::PACK_000;
    auto hardForMoney = std::make_shared<Gameplay::Revenue::TweakableHardCurrencyInAppPurchaseItem>();
    hardForMoney->PackId = PackHardCurrencyType::PACK_001;
    auto softForHard = std::make_shared<Gameplay::Revenue::TweakableSoftCurrencyWithHardCurrencyInAppPurchaseItem>();
    softForHard->PackId = PackSoftCurrencyType::PACK_004;
    // The two products sold for money expect a price without an icon. The third is paid in hard
    // currency, so its price carries the hard icon while its amount carries the soft one.
    const Case cases[] = {
        {softForMoney, std::string(SoftIcon) + " 2,500", "??"},
        {hardForMoney, std::string(HardIcon) + " 200", "??"},
        {softForHard, std::string(SoftIcon) + " 100,000", std::string(HardIcon) + " 550"},
    };
    for (const Case& c : cases) {
        button->SetInAppPurchaseItem(c.product, true, "", "");
        // One button goes through all three products. The step lets the detail of the previous
        // product disappear before the details are counted, so each pass has to find exactly one.
        game.World().Step();
        EXPECT_EQ(Label(object, "Price").text, c.price);
        const auto amounts = object.GetComponentsInChildren<Widgets::PurchaseItemDetail>();
        ASSERT_EQ(amounts.size(), 1u) << "the picture of the product before is gone";
        EXPECT_EQ(amounts.front()->AmountLabel->text, c.amount);
    }
}

TEST_F(Garage, EveryCarsPictureWearsThePaintTheCarHas) {
    const auto cars = LoadAsset<AvailableCars>("cars/catalogue");
    const auto colors = LoadAsset<AvailableCarColors>("cars/colors");
    const auto tileTemplate = LoadAsset<Template>("garage/car-tile");
    // Gives back whether the paint layer is switched on, together with its image, so that the tile
    // and the current-car view can go through the same checks.
    const auto paintOf = [](SceneObject& object, std::string_view path) -> std::pair<bool, const Image*> {
        const auto paint = object.GetTransform().Find(path);
        return {paint->GetSceneObject().IsActiveSelf(), paint->GetComponent<Image>().Get()};
    };
    // The paint layer starts out inactive, so finding it shown later proves that UpdateUI switched
    // it on.
    SceneObject& current = game.World().Instantiate(R"(
components:
  Image:
  CurrentCarInfo: {Cars: cars/catalogue, CarColors: cars/colors, CarSprite: ., CarPaintSprite: ./Paint}
children: {Paint: {active: false, components: {Image: }}})");
    const auto info = current.GetComponent<Widgets::CurrentCarInfo>();
    for (const CarInfo& car : cars->Cars) {
        SCOPED_TRACE(std::string(EnumName(car.CarType)));
        ASSERT_TRUE(car.CarSprite && car.PaintSprite) << "the pack holds a picture of the paint of every car";
        const auto data = Slot().GetCarData(car.CarType);
        // Any colour but the stock one will do: blue, or red for a car that is blue from the
        // factory.
        const CarColorType other = car.StockColor == CarColorType::BLUE ? CarColorType::RED : CarColorType::BLUE;
        SceneObject& tile = tileTemplate->Instantiate();
        const auto item = tile.GetComponent<Widgets::CarInfoProxyListItem>();
        // Refreshes both widgets from the saved data. The car is marked as owned before it is
        // selected, since the selection has to succeed, and UpdateUI comes last so that it finds
        // this car as the current one.
        const auto bind = [&] {
            item->ProxyItem<const CarInfo>::SetData(std::make_shared<const CarInfo>(car));
            data->Owned = true;
            ASSERT_TRUE(Slot().SelectCarByType(car.CarType));
            info->UpdateUI();
        };
        // The colour is written before bind(), because the widgets are expected to show it only
        // after they have been refreshed.
        data->SelectedCarColor = other;
        bind();
        EXPECT_EQ(tile.GetTransform().Find("Picture")->GetComponent<Image>()->sprite, car.CarSprite);
        EXPECT_EQ(current.GetComponent<Image>()->sprite, car.CarSprite);
        for (const auto& [shown, paint] : {paintOf(tile, "Picture/Paint"), paintOf(current, "Paint")}) {
            EXPECT_TRUE(shown);
            EXPECT_EQ(paint->sprite, car.PaintSprite);
            EXPECT_EQ(paint->color, colors->GetColor4CarColor(other));
        }
        // In the stock colour the picture is the car as it is.
        data->SelectedCarColor = car.StockColor;
        bind();
        // These are the same widgets that showed the layer a moment ago, so the refresh has to
        // switch it off and not merely leave it alone.
        EXPECT_FALSE(paintOf(tile, "Picture/Paint").first);
        EXPECT_FALSE(paintOf(current, "Paint").first);
        // The tile is made anew for every car, while the current-car view is shared by the whole
        // loop.
        Destroy(tile);
    }
}

TEST_F(Garage, ATileMarksACarThatCanTakeItsNextStep) {
    const ZEPHONTweaksData& tweaks = *FindTweaksData();
    CarData& car = *Slot().CurrentCarData();
    using Widgets::CarInfoProxyListItem;
    EXPECT_TRUE(CarInfoProxyListItem::CanUpgradeCar(tweaks, Wallet(), car)) << "a first step costs coins alone";
    // Spending the whole balance leaves coins as the only thing that changed since the check
    // above.
    Wallet().SpendOfCurrency("Soft", Wallet().GetQuantityOfCurrency("Soft"));
    EventLog log;
    log.Watch("short", Wallet().OnShortOnCurrencyEvent);
    EXPECT_FALSE(CarInfoProxyListItem::CanUpgradeCar(tweaks, Wallet(), car));
    // CanUpgradeCar has to find out about the missing coins without going through a spend, which
    // would raise the shortfall event.
    EXPECT_TRUE(log.Take().empty()) << "the mark never asks for the shortfall popup";
    // With a million coins, money can no longer be the reason for a refusal, so the last check
    // rests on the stats alone.
    Wallet().EarnOfCurrency("Soft", 1000000);
    // All three stats are raised to the car's own maximum. One stat below it would still leave a
    // step to take.
    for (const UpgradeType stat : {UpgradeType::POWER, UpgradeType::HANDLING, UpgradeType::BRAKE})
        while (StatLevel(car, stat) < tweaks.GetMaxCarStat(car.CarType, stat))
            RaiseStatLevel(car, stat);
    EXPECT_FALSE(CarInfoProxyListItem::CanUpgradeCar(tweaks, Wallet(), car)) << "at the top of every stat";
}

}  // namespace GarageScreensTest
