/*
 * Tests the list that fills its rows from a cache of items, with plain words as the items. The
 * words lie in a service, the cache turns them into items when asked, and each row takes its
 * item's word as the name of its scene object. The tests change the words, the search text or the
 * selection and compare the row names as one string.
 */
#include "ui/lists/ProxyList.h"
#include "tests/ui/UiFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace RozuVeviviv;

struct Words {
    std::vector<std::string> all;
};

struct WordCache : CacheList<std::string> {
    using CacheList::CacheList;

    bool DataIsLocal() const override { return true; }
    // Answers that nothing was removed.
    void RemoveImpl(const Item&, RemoveCallback done) override { done(false); }
    // Compares the words and not the pointers, because each population makes new items even for
    // words that were there before.
    bool IsDuplicatedImpl(const Item& a, const Item& b) const override { return *a == *b; }
    void PopulateListImpl(PopulateCallback deliver) override {
        std::vector<Item> items;
        for (const std::string& word : Service<Words>().all)
            items.push_back(std::make_shared<std::string>(word));
        // Delivers before returning, so a caller of Refresh can look at the rows at once.
        deliver(items);
    }
};

struct WordRow : ProxyListItem<std::string> {
    // Shown reads the row's word back from this name.
    void SetDataImpl() override { GetSceneObject().SetName(*Item()); }
    void DoTranslateImpl() override {}
    // True means that the row stays: a search for "b" keeps "b" and "ab". An empty text is found
    // in any word, so clearing the field brings all rows back.
    bool WillBeFiltered(const std::string& text) const override { return Item()->find(text) != std::string::npos; }
};

struct WordList : ProxySelectableList<std::string> {
    bool multiple = false;

    bool AllowMultiSelection() const override { return multiple; }
    // Left empty so that each list starts without a selection and the tests make their own.
    void SelectDefaultItems() override {}
    std::shared_ptr<CacheList<std::string>> CreateCachedItemList(UIBackendAddon& owner) override {
        return std::make_shared<WordCache>(owner);
    }

    // Makes the field known to the engine, so that the YAML passed to Make can set it.
    ENGINE_CLASS(WordList, BaseSelectableList, multiple)
};

class Lists : public UiTest {
protected:
    void Make(const std::string& fields) {
        Start({.prepare = [](TestWorld& world) { world.Types().Add<WordRow, WordList>(); }});
        // The words must be in place before the list is created, as the step at the end of Make
        // fills it for the first time.
        Service<Words>().all = {"red", "green", "blue"};
        list = game->World()
                   .Instantiate("children: {Empty: , Rows: {components: {RectTransform: }}}\n"
                                "components: {InputField: , WordList: {ItemsParentPanel: ./Rows, NoItemsText: ./Empty, "
                                "SearchInputField: ., ProxyUI_Template: {components: {Toggle: , WordRow: }}, " +
                                fields + "}}")
                   .GetComponent<WordList>();
        game->World().Step();
    }

    /// The visible rows, each selected one with a star, and the empty label if it shows.
    std::string Shown() const {
        std::string text = list->NoItemsText->IsActiveSelf() ? "(empty)" : "";
        // Spare rows that the list keeps for later must not turn up here. That is why the tests
        // compare the whole string.
        for (const auto& row : list->GetComponentsInChildren<WordRow>())
            text += row->GetSceneObject().Name() + (row->IsSelected() ? "* " : " ");
        return text;
    }

    std::string ShownFor(std::vector<std::string> words) const {
        Service<Words>().all = std::move(words);
        list->Refresh();
        return Shown();
    }

    Ref<WordList> list;
};

TEST_F(Lists, ShowExactlyTheCachesItemsAsTheyGrowAndShrink) {
    // With 0 the rows are made on demand, with 4 there is one more than the three words need. The
    // result has to be the same.
    for (const char* fields : {"PreCreateCount: 0", "PreCreateCount: 4"}) {
        Make(fields);
        EXPECT_EQ(Shown(), "red green blue ");
        EXPECT_EQ(ShownFor({"black"}), "black ");
        EXPECT_EQ(ShownFor({}), "(empty)");
        EXPECT_EQ(ShownFor({"a", "b", "ab"}), "a b ab ");

        for (const auto& [text, expected] : {std::pair{"b", "b ab "}, {"z", "(empty)"}, {"", "a b ab "}}) {
            list->SearchInputField->SetText(text);
            list->FilterList();
            EXPECT_EQ(Shown(), expected) << fields;
        }
    }
}

TEST_F(Lists, KeepASingleOrAMultipleSelection) {
    Make("multiple: false");
    EventLog log;
    log.Watch("count", list->OnSelectedCountChangedEvent);
    const auto rows = list->GetAllItems();
    rows[0]->Select();
    // In single mode the first row is released before the second is taken, hence "count 0" and
    // then "count 1" in the log.
    rows[1]->Select();
    // Does nothing when only one item may be selected: the star stays on green and no event
    // follows.
    list->SelectAll();
    EXPECT_EQ(Shown(), "red green* blue ");
    EXPECT_THAT(log.Take(), testing::ElementsAre("count 1", "count 0", "count 1"));
    // The selected row's toggle is switched off, so a click cannot take the only selection away
    // again.
    EXPECT_TRUE(rows[0]->GetComponent<Toggle>()->interactable && !rows[1]->GetComponent<Toggle>()->interactable);

    // Replaces the list, so the rows collected above no longer belong to the one under test.
    Make("multiple: true, PreCreateCount: 5");
    list->SelectAll();
    EXPECT_EQ(Shown(), "red* green* blue* ");
    // Five rows were created ahead for three words, and the two spare ones must not count as
    // selected.
    EXPECT_EQ(list->GetSelectedItems().size(), 3u);
}

}  // namespace
}  // namespace Testing
