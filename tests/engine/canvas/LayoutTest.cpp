/*
 * Checks where the canvas puts rectangles, rows, columns, grids and texts, and that it redoes only
 * what a change calls for. Most tests show a small YAML tree and compare boxes in whole pixels
 * from the top left; others change the window, a text or the hierarchy and look again. The longest
 * one compares the layout after each change with one made afresh, by way of another window size.
 */
#include "engine/canvas/Text.h"
#include "tests/engine/canvas/CanvasFixture.h"

namespace {

using namespace Engine;
using Box4 = glm::ivec4;
using CanvasLayout = Testing::CanvasFixture;

TEST_F(CanvasLayout, EdgesAndSizesPlaceARectangle) {
    // With one edge and a size, the other edge follows: 1280 - 10 - 100 = 1170. With no edge the
    // box is centred and then moved: 590 + 10 = 600. Two edges win over a width, so 1280 - 10 - 30
    // = 1240 and the 5 is ignored. Percentages are shares of the parent.
    const std::pair<std::string, Box4> cases[] = {
        {"{}", {0, 0, 1280, 720}},
        {"{left: 10, top: 20, width: 100, height: 50}", {10, 20, 100, 50}},
        {"{right: 10, bottom: 20, width: 100, height: 50}", {1170, 650, 100, 50}},
        {"{width: 100, height: 50, x: 10, y: 5}", {600, 340, 100, 50}},
        {"{left: 10, right: 30, width: 5, top: 100}", {10, 100, 1240, 620}},
        {"{right: 25%, width: 50%, top: 10%, bottom: 50%}", {320, 72, 640, 288}},
    };
    for (const auto& [rect, box] : cases) {
        Show("A: {rect: " + rect + "}");
        EXPECT_EQ(Box("A"), box) << rect;
    }
}

TEST_F(CanvasLayout, EveryScreenHasRoomFor1280By720) {
    Show("Corner: {rect: {right: 0, bottom: 0, width: 100, height: 100}}");
    // The smaller ratio decides the scale. Here it is 1080 / 720 = 1.5 rather than 2400 / 1280, so
    // 100 units are 150 pixels; at 1024x768 it is 1024 / 1280 = 0.8.
    Service<Window>().SetSize({2400, 1080});
    EXPECT_EQ(Box("Corner"), Box4(2250, 930, 150, 150));
    Service<Window>().SetSize({1024, 768});
    EXPECT_EQ(Box("Corner"), Box4(944, 688, 80, 80));
}

TEST_F(CanvasLayout, ARowSharesItsRoomAndClosesUpOverHiddenChildren) {
    Show(
        R"(Bar: {rect: {left: 0, top: 0, width: 500, height: 100}, components: {Row: {padding: 10, gap: 20}}, children: {
        Fixed: {rect: {width: 80, height: 40}}, One: {rect: {grow: 1}}, Two: {rect: {grow: 2}},
        Loose: {rect: {floating: true, right: 0, width: 5}}}})");
    // Padding leaves 480, and two gaps and the fixed 80 leave 360, shared 1 to 2 as 120 and 240.
    // The fixed child is centred across the row, and the floating one ignores both padding and
    // order.
    EXPECT_EQ(Box("Bar/Fixed"), Box4(10, 30, 80, 40));
    EXPECT_EQ(Box("Bar/One"), Box4(110, 10, 120, 80));
    EXPECT_EQ(Box("Bar/Two"), Box4(250, 10, 240, 80));
    EXPECT_EQ(Box("Bar/Loose"), Box4(495, 0, 5, 100));

    Get<RectTransform>("Bar/One").GetSceneObject().SetActive(false);
    Get<RectTransform>("Bar/Two").GetTransform().SetAsFirstSibling();
    // A hidden child takes its gap along: 480 - 20 - 80 = 380.
    EXPECT_EQ(Box("Bar/Two"), Box4(10, 10, 380, 80));
    EXPECT_EQ(Box("Bar/Fixed"), Box4(410, 30, 80, 40));
}

TEST_F(CanvasLayout, AGridFillsRowByRowAndCanFitThem) {
    Show(R"(G: {rect: {left: 0, top: 0, width: 210, height: fit},
        components: {Grid: {columns: 2, gap: 10, cell: [0, 50], justify: Center}}, children: {A: {}, B: {}, C: {}}})");
    // A cell width of 0 shares out the room, (210 - 10) / 2 = 100. Two rows of 50 and a gap make
    // 110, and the lone cell of the last row is centred at (210 - 100) / 2 = 55.
    EXPECT_EQ(Box("G"), Box4(0, 0, 210, 110));
    EXPECT_EQ(Box("G/B"), Box4(110, 0, 100, 50));
    EXPECT_EQ(Box("G/C"), Box4(55, 60, 100, 50));
}

TEST_F(CanvasLayout, AColumnGrowsWithTheLinesOfItsText) {
    Show(R"(Note: {rect: {top: 0, width: 200, height: fit}, components: {Column: {padding: 10}}, children: {
        Words: {components: {Text: {text: short, size: 20, lineSpacing: 1.5, wrap: true}}}}})");
    EXPECT_EQ(Box("Note").w, 50);
    Get<Text>("Note/Words").text = "considerably lengthier\nwording";
    // A line is 20 * 1.5 = 30 high and the padding adds 20. The line break and one wrap make three
    // lines, so 110.
    EXPECT_EQ(Box("Note").w, 110);
    // Wrapped text grows downwards instead of shrinking.
    EXPECT_EQ(Get<Text>("Note/Words").FittedSize(), 20.f);
}

TEST_F(CanvasLayout, ALongLabelShrinksRatherThanPushingItsNeighbourOut) {
    Show(R"(Button: {from: ui/parts/icon-text-button, with: {text: Desbloquear ahora}})");
    const Box4 button = Box("Button"), label = Box("Button/Label");
    EXPECT_GT(Box("Button/Icon").x, button.x);
    EXPECT_LT(label.x + label.z, button.x + button.z);
    auto& text = Get<Text>("Button/Label");
    EXPECT_LT(text.FittedSize(), text.size);
    // The measured width is for the full size, so it is scaled to the fitted one. The extra 1
    // allows for the rounding in Box.
    EXPECT_LE(text.Measure(Horizontal) * text.FittedSize() / text.size, float(label.z + 1));
}

TEST_F(CanvasLayout, TextIsNeverShownBelowALegibleShareOfTheScreen) {
    Show(R"(Small: {rect: {left: 0, top: 0, width: 400, height: 60}, components: {Text: {text: Marca, size: 10}}},
        Long: {rect: {left: 0, top: 100, width: 60, height: 60}, components: {Text: {text: Inclinación, size: 30}}})");
    // 2.2% of the height: 720 units at 16:9, 960 at 4:3, where the same text is shown larger.
    const float cases[][2] = {{1280, 720}, {2400, 1080}, {1024, 768}};
    for (const auto& [width, height] : cases) {
        Service<Window>().SetSize({int(width), int(height)});
        world.Step();
        // Gives 15.84 units on the first two screens and 21.12 on the last. The small text is
        // raised to this, and the long one stops shrinking at it.
        const float legible = 0.022f * height / Canvas::ScaleFactor();
        EXPECT_FLOAT_EQ(Get<Text>("Small").FittedSize(), legible) << width;
        EXPECT_FLOAT_EQ(Get<Text>("Long").FittedSize(), legible) << width;
    }
}

TEST_F(CanvasLayout, OnlyAChangeIsLaidOutAndOnlyANewTextShaped) {
    root = LoadAsset<Template>("ui/sampler")->Instantiate();
    world.Step();
    VisibleTexts();
    const auto& counters = Service<Canvases>().counters;
    // This is a copy, while the line above holds a reference that follows the running counts.
    const auto before = counters;
    world.Step(10);
    VisibleTexts();
    EXPECT_EQ(counters.layouts, before.layouts);
    EXPECT_EQ(counters.textShapings, before.textShapings);

    Get<Text>("TopBar/Title").text = "Store";
    world.Step(10);
    EXPECT_THAT(VisibleTexts(), testing::Contains("Store"));
    EXPECT_EQ(counters.layouts, before.layouts + 1);
    EXPECT_EQ(counters.textShapings, before.textShapings + 1);
}

/// Every rectangle's place, in the order of the hierarchy, inactive ones left out.
std::vector<Vec4> Places(const Transform& transform) {
    std::vector<Vec4> places;
    // Leaves out the whole branch, so a hidden parent hides the places of its children too.
    if (!transform.GetSceneObject().IsActiveInHierarchy())
        return places;
    if (const auto rect = transform.GetSceneObject().GetComponent<RectTransform>())
        places.emplace_back(rect->LaidOutOffset(), rect->LaidOutSize());
    for (const Transform* child : transform.Children())
        std::ranges::copy(Places(*child), std::back_inserter(places));
    return places;
}

TEST_F(CanvasLayout, WhatIsLeftAsItWasIsWhereAFullLayoutPutsIt) {
    Show(R"(Column: {rect: {left: 0, top: 0, width: 400, height: fit}, components: {Column: {gap: 10}}, children: {
        Title: {components: {Text: {text: Store, size: 30}}}, Box: {rect: {height: 60}},
        Twin: {rect: {height: 40}}, Note: {rect: {height: fit}, components: {Text: {text: short, wrap: true}}}}},
        Bar: {rect: {left: 0, top: 400, width: 300, height: 20}, children: {Fill: {rect: {left: 0, width: 10%}}}},
        Tags: {rect: {left: 0, top: 500, width: fit, height: 40}, components: {Row: {gap: 5}}, children: {
            Tag: {rect: {width: 80}, children: {Label: {rect: {width: fit}, components: {Text: {text: new}}}}},
            Price: {rect: {width: fit}, components: {Text: {text: "5"}}}}})");
    SceneObject& other = world.Instantiate(R"({components: {Canvas: }, children: {
        Narrow: {rect: {left: 0, top: 0, width: 120, height: 300}, children: {Twin: {rect: {height: 40}}}}}})");
    world.Step();
    const auto get = [&](std::string_view path) { return root->GetTransform().Find(path); };
    // The changes build on one another and are never undone, so their order matters: the title can
    // only come back because an earlier step hid it.
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a longer text", [&] { Get<Text>("Column/Note").text = "a note long enough to take two lines or more here"; }},
        {"a move", [&] { Get<RectTransform>("Column/Box").sizeDelta.y = 90.f; }},
        {"a hidden object", [&] { get("Column/Title")->GetSceneObject().SetActive(false); }},
        {"a new order", [&] { get("Column/Note")->SetAsFirstSibling(); }},
        {"a twin from another canvas in its place",
         [&] {
             get("Column/Twin")->GetSceneObject().SetActive(false);
             // This twin has the same height but was laid out 120 wide. In the column it has to
             // take that parent's width, so keeping its old layout would show.
             Transform& twin = *other.GetTransform().Find("Narrow/Twin");
             twin.SetParent(get("Column").Get(), Keep::LocalPose);
         }},
        {"the hidden one back", [&] { get("Column/Title")->GetSceneObject().SetActive(true); }},
        {"an anchor", [&] { Get<RectTransform>("Bar/Fill").anchorMax.x = 0.6f; }},
        {"a label inside a part of a row", [&] { Get<Text>("Tags/Tag/Label").text = "brand new"; }},
        {"a label of a row", [&] { Get<Text>("Tags/Price").text = "1,250"; }},
        {"a part of a row", [&] { Get<RectTransform>("Tags/Tag").sizeDelta.x = 120.f; }},
        {"a child that floats", [&] { Get<RectTransform>("Tags/Tag").floating = true; }},
        {"a new parent", [&] { get("Bar/Fill")->SetParent(get("Tags/Tag").Get(), Keep::LocalPose); }},
        {"a hidden part of a row", [&] { get("Tags/Price")->GetSceneObject().SetActive(false); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        world.Step();
        // Taken before the window changes, so it shows what the partial layout left in place.
        const std::vector<Vec4> places = Places(root->GetTransform());
        // Through another size and back, so that everything is placed again from what it is now.
        Service<Window>().SetSize({1000, 600});
        world.Step();
        Service<Window>().SetSize({1280, 720});
        world.Step();
        EXPECT_EQ(places, Places(root->GetTransform())) << change;
    }
}

TEST_F(CanvasLayout, MalformedTagsAreShownAsTheyWereWritten) {
    Show("Label: {components: {Text: }}");
    auto& label = Get<Text>("Label");
    label.text = R"(<u>a</u> <color=#ff0000>b</color><sprite="TextMeshIcons" index=1>ñ)";
    // Well-formed tags drop out of the plain text, and a sprite adds no character to it.
    EXPECT_EQ(label.PlainText(), "a bñ");
    // Covers stray and unclosed brackets, closing tags with nothing open, a colour of four digits,
    // bytes that are not UTF-8, and sprites whose set or index does not exist. Each text has to
    // come back whole, not in part.
    for (const char* text : {"1 < 2 > 0", "<u", "</u>", "</color>", "<color=#ff00>x", "<<b>>", "<sprite=\"", "\xff\xc3",
                             R"(<sprite="TextMeshIcons" index=99>)", R"(<sprite="None" index=0>)",
                             R"(<sprite="TextMeshIcons" index=-1>)"}) {
        label.text = text;
        EXPECT_EQ(label.PlainText(), text);
    }
}

}  // namespace
