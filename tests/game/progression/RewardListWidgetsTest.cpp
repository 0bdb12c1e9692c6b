/*
 * Drives the unlocker and inventory widgets through their buttons and checks both what they show
 * and what changes in the game's rewards. Widgets are built from YAML text: Widget puts a class
 * name into a document, and ListOf wraps such a document as the row template of a list. The
 * RewardLists fixture restarts its game with the UI add-on, then moves boxes from a spawn point
 * into the inventory and on to an unlocker slot. Shown turns an unlocker widget into one string to
 * compare, and Press raises a button's click event.
 */
#include "game/progression/rewards/widgets/RewardListWidgets.h"
#include "core/time/TimeManagerBackendAddon.h"
#include "core/time/TimeUtils.h"
#include "engine/platform/Format.h"
#include "engine/runtime/SceneObject.h"
#include "game/progression/rewards/ZEPHONRewardItems.h"
#include "tests/game/progression/RewardGame.h"

namespace {

using namespace RozuVeviviv;
using namespace Testing;
using enum RewardItem::UnlockType;

// SOFT_CURRENCY is not among these, so a default box is opened by waiting, by hard currency or by
// videos.
constexpr auto AllWays = TIME | HARD_CURRENCY | VIDEO_SKIP_TIME | VIDEO_DOUBLE_MULTIPLIER;

/// A box of 100 Soft that takes `seconds` to open.
std::shared_ptr<RewardItemMisteryBox> Box(int seconds, RewardItem::UnlockType ways = AllWays) {
    // The content is fixed, so a plain claim adds 100 Soft and a doubled one 200.
    auto box = MakeData<RewardItemMisteryBox>();
    auto coins = MakeData<RewardItemSoftCurrency>();
    coins->Quantity = 100;
    box->Rewards.push_back(coins);
    box->RequiredTime2UnlockInSeconds = seconds;
    box->UnLockedWith = ways;
    return box;
}

/// The buttons start hidden, as in a screen: each takes its interactivity as it is shown.
constexpr char UnlockerWidget[] = R"(
components:
  Toggle:
  %s: {CountDownTimerLabel: ./Countdown, HardCurrencyLabel: ./Pay/Label, ClaimReadyButton: ./Claim,
       PayHardCurrencyButton: ./Pay, VideoSkipButton: ./Skip, VideoX2Button: ./Double,
       VideoSkipToken: skip_timer_incentivized, VideoX2Token: chest_x2_incentivized}
children:
  Countdown: {components: {Text: }}
  Claim: {active: false, components: {Button: }}
  Pay: {active: false, components: {Button: }, children: {Label: {components: {Text: }}}}
  Skip: {active: false, components: {Button: }}
  Double: {active: false, components: {Button: }}
)";

// The paths refer to the children below, and tests find the same children by name. Renaming
// Unlock, for example, means changing its path here and the Press call that uses it.
constexpr char InventoryWidget[] = R"(
components:
  Toggle:
  %s: {QueueUnlockButtom: ./Unlock, CloseButtom: ./Drop, TimeLabel: ./Time}
children:
  Unlock: {components: {Button: }}
  Drop: {components: {Button: }}
  Time: {components: {Text: }}
)";

/// The widget document with its class in place.
std::string Widget(std::string yaml, const char* className) {
    // Only the first placeholder is replaced. A document without one makes replace throw, since
    // find then returns npos.
    return yaml.replace(yaml.find("%s"), 2, className);
}

// Builds a list document whose row template is the given widget document. The row has to be
// indented deeper than its ProxyUI_Template key, or YAML would read its lines as keys of the list.
std::string ListOf(const char* yaml, const char* list, const char* row) {
    std::string rowYaml = Widget(yaml, row);
    std::string indented;
    for (std::size_t start = 0; start < rowYaml.size();) {
        // On a last line without a newline, end is npos: substr then takes the rest, and start
        // moves to the size, which ends the loop.
        const std::size_t end = rowYaml.find('\n', start);
        indented += "      " + rowYaml.substr(start, end - start) + "\n";
        start = end == std::string::npos ? rowYaml.size() : end + 1;
    }
    // Doubled braces come out as single ones. The row text goes in as an argument, so the braces
    // it contains are not read as format fields.
    return fmt::format("components:\n  {}:\n    ItemsParentPanel: ./Rows\n    ProxyUI_Template:\n{}"
                       "children: {{Rows: {{components: {{RectTransform: }}}}}}\n",
                       list, indented);
}

/// What a widget shows: its countdown when visible, and each visible button with a star when it can be pressed.
std::string Shown(const Engine::SceneObject& widget) {
    // Find's result is used unchecked, so this suits only widgets with a Countdown and the four
    // buttons; the inventory widget has neither. Each part ends in a space, which expected strings
    // must include, as in "Claim* Double* ".
    std::string text;
    const auto countdown = widget.GetTransform().Find("Countdown");
    if (countdown->GetSceneObject().IsActiveSelf())
        text += countdown->GetSceneObject().GetComponent<Engine::Text>()->text + " ";
    for (const char* name : {"Claim", "Pay", "Skip", "Double"}) {
        const auto& object = widget.GetTransform().Find(name)->GetSceneObject();
        if (object.IsActiveSelf())
            text += std::string{name} + (object.GetComponent<Engine::Button>()->interactable ? "* " : " ");
    }
    return text;
}

// The event is raised whether or not the button is visible or interactable. A test that cares
// about that has to check Shown first.
void Press(const Engine::SceneObject& widget, std::string_view button) {
    widget.GetTransform().Find(button)->GetSceneObject().GetComponent<Engine::Button>()->onClick.Raise();
}

struct RewardLists : testing::Test {
    // The add-on is entered in the settings before the restart, so the restarted game comes up
    // with it. The time is synced after that, for the game that the tests use.
    RewardLists() {
        game.GetSettings().addons.push_back("addons/ui");
        game.Restart();
        game.SyncTime();
    }

    // Returns the unlocker in slot 0, so that slot must be free when this is called. A second box
    // can be started only after the first was claimed, as in the doubling test.
    RewardUnlocker& StartUnlocking(std::shared_ptr<RewardItem> box) {
        PutInInventory(box);
        EXPECT_TRUE(game.Addon().Start2UnlockFromInventory(box.get()));
        game.SyncTime();
        return *Engine::Ref(game.Rewards().GetRewardUnlockerAt(0).get());
    }
    // The counter goes up in the first statement and the second reuses it, so both name the same
    // spawn point: 101 for the first box, 102 for the next.
    void PutInInventory(const std::shared_ptr<RewardItem>& box) {
        EXPECT_TRUE(game.Rewards().AddWorldRewardForSpawnPoint(100 + ++m_boxes, box));
        EXPECT_TRUE(game.Rewards().AddReward2InventoryFromWorld(100 + m_boxes, box));
    }
    // Each call creates another widget, so one unlocker can be shown by several at once.
    RewardUnlockerProxyItem& UnlockerItem(RewardUnlocker& unlocker) {
        auto& widget = *game.World()
                            .Instantiate(Widget(UnlockerWidget, "RewardUnlockerProxyItem"))
                            .GetComponent<RewardUnlockerProxyItem>();
        widget.SetData(SharedFrom(&unlocker));
        return widget;
    }
    // This is what is left for the day, so a watched video lowers it by one.
    int Videos() const { return game.Rewards().DailyVideoCount(); }

    RewardGame game;
    int m_boxes = 0;
};

TEST_F(RewardLists, TheUnlockListHasARowPerSlotAndOffersWhatEachRewardAllows) {
    RewardUnlocker& unlocker = StartUnlocking(Box(3600));
    auto& list = *game.World()
                      .Instantiate(ListOf(UnlockerWidget, "RewardUnlockerProxyList", "RewardUnlockerProxyListItem"))
                      .GetComponent<RewardUnlockerProxyList>();
    game.World().Step();
    const auto rows = list.GetAllItems();
    ASSERT_EQ(rows.size(), game.Rewards().RewardUnlockerSlots().size());
    // One box was started, so one row holds an unlocker and the others stand for free slots.
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->Item() != nullptr; }), 1);

    const Engine::SceneObject& first = rows[0]->GetSceneObject();
    // The expected text comes from the same unlocker and formatter as the widget's, so the seconds
    // already passed do not matter.
    const std::string countdown = TimeUtils::GetDisplayTime(unlocker.Time2Display(), false);
    // The box allows doubling, but Double is not offered while the countdown runs. Once paid,
    // Claim and Double take the place of the countdown, Pay and Skip.
    EXPECT_EQ(Shown(first), countdown + " Pay* Skip* ");
    EXPECT_EQ(first.GetTransform().Find("Pay/Label")->GetSceneObject().GetComponent<Engine::Text>()->text,
              Engine::ToString(unlocker.RequiredHardCurrency2Unlock(), "N0"));

    const std::uint32_t soft = game.Amount("Soft");
    Press(first, "Pay");
    EXPECT_EQ(Shown(first), "Claim* Double* ");
    Press(first, "Claim");
    EXPECT_EQ(game.Amount("Soft"), soft + 100);
    EXPECT_EQ(game.Rewards().GetRewardUnlockerAt(0), nullptr);
    game.World().Step();
    // Claiming empties the slot but does not remove its row, so the row count still equals the
    // slot count.
    ASSERT_EQ(list.GetAllItems().size(), game.Rewards().RewardUnlockerSlots().size());
    EXPECT_EQ(list.GetAllItems()[0]->Item(), nullptr);
    EXPECT_EQ(Shown(first), "") << "a free slot offers nothing";
}

TEST_F(RewardLists, AVideoCountsAgainstTheDayOnlyOnceItHasBeenWatched) {
    RewardUnlocker& unlocker = StartUnlocking(Box(3600));
    auto& widget = UnlockerItem(unlocker);
    const int videos = Videos();
    ASSERT_GT(videos, 0);

    // One second is too short for the video to end, so closing it there must leave the daily count
    // alone. The second attempt runs for 8 seconds and is credited.
    Press(widget.GetSceneObject(), "Skip");
    game.Run(1);
    game.Tap("CloseAd");
    EXPECT_EQ(Videos(), videos) << "closed before its end";

    // Read after the abandoned video, so the drop measured below belongs to the completed one.
    const auto pending = unlocker.Time2Display();
    Press(widget.GetSceneObject(), "Skip");
    game.Run(8);
    EXPECT_EQ(Videos(), videos - 1);
    EXPECT_LT(unlocker.Time2Display(), pending);
    EXPECT_EQ(Shown(widget.GetSceneObject()),
              TimeUtils::GetDisplayTime(unlocker.Time2Display(), false) + " Pay* Skip* ");

    // Uses up what is left of the day's videos; the call returns false when there are none.
    while (game.Rewards().ConsumeDailyVideo()) {
    }
    // A new widget is given the same unlocker after the videos ran out. Skip stays visible but
    // loses its star.
    auto& spent = UnlockerItem(unlocker);
    EXPECT_EQ(Shown(spent.GetSceneObject()), TimeUtils::GetDisplayTime(unlocker.Time2Display(), false) + " Pay* Skip ")
        << "shown, but not to be pressed";
}

TEST_F(RewardLists, DoublingAnUnlockerThatIsDoubledAlreadyClaimsWithoutAnotherVideo) {
    // With zero seconds the box can be claimed at once, and without the hard currency and skip
    // flags only Claim and Double remain.
    RewardUnlocker& unlocker = StartUnlocking(Box(0, TIME | VIDEO_DOUBLE_MULTIPLIER));
    ASSERT_TRUE(unlocker.CanBeClaim());
    auto& widget = UnlockerItem(unlocker);
    EXPECT_EQ(Shown(widget.GetSceneObject()), "Claim* Double* ");

    const std::uint32_t soft = game.Amount("Soft");
    const int videos = Videos();
    // One press does two things: it plays the video and, when that ends, claims the doubled
    // reward. That gives 2 times 100 Soft, uses one video and leaves the widget without an item.
    Press(widget.GetSceneObject(), "Double");
    game.Run(8);
    EXPECT_EQ(game.Amount("Soft"), soft + 200);
    EXPECT_EQ(Videos(), videos - 1);
    EXPECT_EQ(widget.Item(), nullptr);

    // This box is doubled by a direct request before a widget exists. Pressing Double then has
    // only the claim left to do, so the total rises from 200 to 400 without the game running on.
    RewardUnlocker& doubled = StartUnlocking(Box(0, TIME | VIDEO_DOUBLE_MULTIPLIER));
    ASSERT_TRUE(doubled.WatchVideo(true, "chest_x2_incentivized", {}));
    game.Run(8);
    ASSERT_TRUE(doubled.ShouldGiveDoubleQuantity());
    auto& again = UnlockerItem(doubled);
    Press(again.GetSceneObject(), "Double");
    EXPECT_EQ(game.Amount("Soft"), soft + 400) << "at once";
    EXPECT_FALSE(game.CanTap("CloseAd")) << "no video";
}

TEST_F(RewardLists, AWidgetListensForTheTimeOnceHoweverOftenItIsGivenData) {
    RewardUnlocker& unlocker = StartUnlocking(Box(3600));
    auto& received = game.Time().Config().OnTimeReceivedEvent;
    // Counted after unlocking has started but before the widget exists, so the difference is the
    // widget's own listener.
    const std::size_t before = received.ListenerCount();
    auto& widget = UnlockerItem(unlocker);
    // With the call inside UnlockerItem the widget gets its data four times, and must still hold a
    // single listener.
    for (int time = 0; time < 3; ++time)
        widget.SetData(SharedFrom(&unlocker));
    EXPECT_EQ(received.ListenerCount(), before + 1);

    // Once the reward can be claimed on a server's word, the countdown has nothing more to hear.
    ASSERT_TRUE(unlocker.PayWithHardCurrency());
    game.SyncTime();
    EXPECT_EQ(received.ListenerCount(), before);
    // The widget has already stopped listening by now. Destroying it must not take the count below
    // where it began.
    Engine::Destroy(widget.GetSceneObject());
    game.World().Step();
    EXPECT_EQ(received.ListenerCount(), before);
}

TEST_F(RewardLists, TheInventoryListUnlocksAndDropsBoxesAndTheSaveKeepsIt) {
    // The order in which the boxes are put in decides their rows: kept is row 0 and dropped is row
    // 1.
    const auto kept = Box(3600);
    const auto dropped = Box(600);
    PutInInventory(kept);
    PutInInventory(dropped);
    auto& list = *game.World()
                      .Instantiate(ListOf(InventoryWidget, "RewardProxyList", "RewardProxyListItem"))
                      .GetComponent<RewardProxyList>();
    game.World().Step();
    const auto rows = list.GetAllItems();
    ASSERT_EQ(rows.size(), game.Rewards().RewardInventorySlots().size());
    const auto time = [&](int row) {
        return rows[row]
            ->GetSceneObject()
            .GetTransform()
            .Find("Time")
            ->GetSceneObject()
            .GetComponent<Engine::Text>()
            ->text;
    };
    // Nothing counts down in the inventory, so the rows show the whole waits: 3600 seconds and 600
    // seconds.
    EXPECT_EQ(time(0), "1 H");
    EXPECT_EQ(time(1), "10 M 00 S");
    // The filter finds the box by its own kind. The word "currency" does not match, though the box
    // holds a currency item, and an empty filter lets the row through.
    EXPECT_TRUE(rows[0]->FilterByText("MISTERY"));
    EXPECT_FALSE(rows[1]->FilterByText("currency"));
    EXPECT_TRUE(rows[1]->FilterByText(""));

    Press(rows[1]->GetSceneObject(), "Drop");
    EXPECT_EQ(rows[1]->Item(), nullptr);
    EXPECT_EQ(game.Rewards().GetRewardFromInventoryAt(1), nullptr);
    Press(rows[0]->GetSceneObject(), "Unlock");
    EXPECT_EQ(game.Rewards().ProcessingUnlockCount(), 1);

    // Saved and loaded again, the inventory is empty: one box was dropped and the other moved to
    // an unlocker, which is still there after the restart.
    game.Settle();
    game.Restart();
    EXPECT_EQ(game.Rewards().PendingRewardCount(), 0);
    EXPECT_EQ(game.Rewards().ProcessingUnlockCount(), 1);
}

}  // namespace
