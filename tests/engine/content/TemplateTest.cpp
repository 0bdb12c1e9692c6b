/*
 * Builds objects from YAML documents and checks their fields, references, overrides and events,
 * and the messages for faulty input. Paint, Gear, Machine and Mill are small classes made for
 * this; the names listed in their ENGINE_CLASS or ENGINE_RECORD are what the documents can set or
 * call. Every test gets a world that already holds the document paints.
 */
#include "tests/support/TestWorld.h"

#include <fmt/format.h>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;

enum class Finish { Matte, Gloss = 300 };
// The greatest value in Finish, which is Gloss; it has to follow when a greater one is added.
constexpr int HighestValue(Finish) {
    return 300;
}

struct Paint : Asset {
    Color color;
    Finish finish = Finish::Matte;
    std::shared_ptr<Paint> goesWith;
    int uses = 0;

    void Use() { ++uses; }

    ENGINE_CLASS(Paint, Asset, color, finish, goesWith, Use)
};

struct Gear {
    float ratio = 1.f;
    Ref<Transform> lever;

    ENGINE_RECORD(Gear, ratio, lever)
};

struct Machine : Component {
    std::string label;
    // One byte, so 255 is the most that a document may give; 256 is among the faults below.
    std::uint8_t teeth = 0;
    std::vector<Gear> gears;
    std::map<Finish, std::shared_ptr<Paint>> paints;
    Ref<Machine> partner;
    std::shared_ptr<Template> spare;
    LayerMask sees;
    Event<const std::string&> OnRing;
    std::string partnerWhenCreated;

    // Notes whether partner already pointed somewhere when the object was created. The field is
    // not listed below, so no document can fill it.
    void HandleCreated() override { partnerWhenCreated = partner ? partner->label : ""; }
    void SetLabel(const std::string& text) { label = text; }
    void Grind() { ++teeth; }
    // Shares its name with the one above, so wiring an event to Grind has to pick the one that
    // fits.
    void Grind(int) {}

    ENGINE_CLASS(Machine, Component, label, teeth, gears, paints, partner, spare, sees, OnRing, SetLabel, Grind)
};

// Has the fields of Machine by inheritance, and can stand wherever a reference asks for a Machine.
struct Mill : Machine {};

class Templates : public testing::Test {
protected:
    Templates() {
        world.Types().Add<Paint, Machine, Mill>();
        // Red and Blue name each other, so a paint must be open to reference before it is fully
        // read. Both get their class and finish from each.
        world.AddDocument("paints", R"(
each: {class: Paint, finish: Gloss}
assets:
  Red: {color: "#ff0000", goesWith: paints#Blue}
  Blue: {color: [0, 0, 1], goesWith: paints#Red})");
    }

    // Layers are numbered in this order: Default is 0, Near 1 and Far 2.
    TestWorld world{{.project = "layers: [Default, Near, Far]"}};
};

TEST_F(Templates, EachInstanceGetsItsOwnReferencesAndSharesAssets) {
    world.AddDocument("works", R"(
layer: Far
components:
  Machine:
    gears: [{ratio: 2.5, lever: ./Shed/Lever}, {}]
    paints: {Gloss: paints#Red, Matte: {color: "#00ff00"}}
    partner: ./Shed:Mill#b
    spare: {name: Cog}
    sees: {except: [Near]}
children:
  Shed:
    components: {Mill#a: {label: a, partner: ../Shed}, Mill#b: {label: b}}
    children: {Lever: })");
    const auto works = LoadAsset<Template>("works");
    // Made second on purpose: a reference shared by mistake would lead into the first tree.
    const Machine &first = *works->Instantiate().GetComponent<Machine>(),
                  &second = *works->Instantiate().GetComponent<Machine>();

    // The partner is the Mill marked b, not a, and was set before HandleCreated ran.
    EXPECT_EQ(second.partnerWhenCreated, "b");
    EXPECT_EQ(second.gears.at(0).lever, second.GetTransform().Find("Shed/Lever"));
    // Only the root names a layer; Lever, two levels down, takes Far from it.
    EXPECT_EQ(second.gears.at(0).lever->GetSceneObject().GetLayer(), 2);
    EXPECT_EQ(second.gears.at(1).ratio, 1.f);
    EXPECT_TRUE(second.sees.Contains(0) && !second.sees.Contains(1));
    EXPECT_EQ(second.spare->Instantiate().Name(), "Cog");

    const auto red = second.paints.at(Finish::Gloss);
    EXPECT_EQ(red, first.paints.at(Finish::Gloss));
    EXPECT_EQ(red->AssetName(), "Red");
    EXPECT_EQ(red->finish, Finish::Gloss);
    // From Red to Blue and back to the very same Red.
    EXPECT_EQ(red->goesWith->goesWith, red);
    // Written out in place, without a name in paints.
    EXPECT_EQ(second.paints.at(Finish::Matte)->color, (Color{0, 1, 0}));
}

TEST_F(Templates, OneStartsFromAnotherAndChangesOnlyWhatDiffers) {
    // The ^ finds Hub further up the tree, outside part itself, so part works only below something
    // that has a Hub.
    world.AddDocument("part",
                      "{params: {text: plain}, components: {Machine: {label: $text, teeth: 3, partner: ^/Hub}}}");
    world.AddDocument("base", R"(
params: {title: }
children:
  Hub: {components: {Mill: }}
  Frame: {children: {Left: {from: part, with: {text: $title}}, Middle: , Right: {from: part}}})");
    const SceneObject& derived = world.Instantiate(R"(
from: base
with: {title: passed on}
children:
  Frame/Middle: remove
  Frame/Right: {components: {Machine: {teeth: 9}}})");

    std::vector<std::string> found;
    for (const Transform* child : derived.GetTransform().Find("Frame")->Children()) {
        const Machine& machine = *child->GetComponent<Machine>();
        // teeth is a byte, which fmt writes as a number and not as a character.
        found.push_back(fmt::format("{} {} {} {}", child->GetSceneObject().Name(), machine.label, machine.teeth,
                                    machine.partner->GetSceneObject().Name()));
    }
    // The title goes from with to base and on as the text of Left. Right has no text and keeps
    // plain; its teeth change to 9 while its partner stays. Middle is removed.
    EXPECT_THAT(found, ElementsAre("Left passed on 3 Hub", "Right plain 9 Hub"));
}

TEST_F(Templates, AnEventCallsWhatItIsWiredTo) {
    const SceneObject& root = world.Instantiate(R"(
components: {Mill: }
children:
  Lamp:
  Bell:
    components:
      Machine:
        OnRing:
          - Mill.SetLabel
          - [Machine.Grind, "paints#Red:Paint.Use"]
          - {call: "../Lamp:SceneObject.SetActive", with: false})");
    Machine& bell = *root.GetTransform().Find("Bell")->GetComponent<Machine>();
    // Drops only listeners added in code; the calls wired in the document must survive it.
    bell.OnRing.RemoveAllListeners();
    bell.OnRing.Raise("ding");

    // Bell has no Mill, so the call went to the one on the root and took the raised text along.
    // Grind and Use take no argument and ignore it.
    EXPECT_EQ(root.GetComponent<Mill>()->label, "ding");
    EXPECT_EQ(bell.teeth, 1);
    EXPECT_EQ(LoadAsset<Paint>("paints#Red")->uses, 1);
    // An inactive object is not found by name, which shows that the lamp was switched off.
    EXPECT_FALSE(FindObjectNamed("Lamp"));
}

TEST_F(Templates, AFaultNamesItsFileLineAndCause) {
    // The two documents lead to each other, for the case of one that starts from itself.
    world.AddDocument("hen", "from: egg");
    world.AddDocument("egg", "\nchildren: {Chick: {from: hen}}");
    const std::pair<std::string, std::string> cases[] = {
        {"components:\n  Mashine:", "test.yaml:2: Mashine: unknown class 'Mashine'"},
        {"components:\n  Paint:", "test.yaml:2: Paint: Paint is not a component"},
        {"components:\n  Machine:\n    lable: x", "test.yaml:3: lable: Machine has no such field"},
        {"components:\n  Machine: {teeth: many}", "test.yaml:2: teeth: expected a whole number but found 'many'"},
        {"components:\n  Machine: {teeth: 256}", "test.yaml:2: teeth: expected a number from 0 to 255"},
        {"components:\n  Machine: {gears: 3}", "test.yaml:2: gears: expected a list"},
        {"components:\n  Machine: {paints: {Silk: }}", "test.yaml:2: expected one of Matte, Gloss"},
        {"name: a\nname: b", "test.yaml:2: name: duplicate key"},
        {"\npositon: [0, 0, 0]", "test.yaml:2: positon: unknown key"},
        {"\nlayer: Middle", "test.yaml:2: layer: there is no layer 'Middle'"},
        {"components:\n  Machine: {partner: ./Gone}", "test.yaml:2: partner: there is no Machine at './Gone'"},
        {"children: {A: }\ncomponents: {Machine: {partner: ./A}}",
         "test.yaml:2: partner: there is no Machine at './A'"},
        {"components:\n  Machine: {spare: gone}", "test.yaml:2: spare: there is no asset 'gone'"},
        {"components:\n  Machine: {spare: paints#Red}", "test.yaml:2: spare: expected a Template but found a Paint"},
        {"components:\n  Machine: {OnRing: Machine.Spin}", "test.yaml:2: OnRing: Machine has no operation 'Spin'"},
        {"components:\n  Machine: {OnRing: SceneObject.SetActive}",
         "test.yaml:2: OnRing: SceneObject.SetActive does not take"},
        {"from: hen", "egg.yaml:2: from: a document starts from itself: hen > egg > hen"},
        {"from: egg\nwith: {size: 1}", "test.yaml:2: size: egg has no such parameter"},
        {"children:\n  A/B: remove", "test.yaml:2: A/B: there is no child 'A'"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT([&] { world.Instantiate(yaml); },
                    testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
}

}  // namespace
}  // namespace Testing
