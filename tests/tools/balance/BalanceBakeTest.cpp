/*
 * Checks that the balance bake accepts the shipped tables and refuses broken ones at the right
 * place. Tables reads the files of content/balance, can change one piece of text, and merges the
 * entries into one node for ReadBalanceTables; LineOf then finds the line that the error should
 * name. The last test runs CheckRewardsAndStore on small documents of its own. The broken cases
 * match the shipped text exactly, spaces included, so an edit to the tables can call for an edit
 * here.
 */
#include "core/save/DataContainerFactory.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "tests/fixtures/GameContent.h"
#include "tools/bake/balance/BalanceTables.h"
#include "tools/bake/balance/RewardRules.h"
#include "tools/bake/pipeline/Job.h"
#include "tools/bake/pipeline/Yaml.h"

#include <fmt/format.h>

namespace BalanceBakeTest {

using namespace Testing;
using QOR::ZEPHON::CarType;
using testing::HasSubstr;

// A case has to name one of these files, since Tables changes no other.
const std::vector<std::string> TableFiles = {"_cars", "_upgrades", "_rewards", "_store"};

std::string ShippedText(const std::string& file) {
    return std::string(Engine::AsText(Bake::ReadWholeFile(SourceFolder() / "content/balance" / (file + ".yaml"))));
}

int LineOf(const std::string& text, const std::string& anchor) {
    const auto at = text.find(anchor);
    EXPECT_NE(at, std::string::npos) << anchor;
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

/// The shipped tables with one change to one file, as the generator merges them.
struct Tables {
    // Without arguments no file name matches, and the tables stay as shipped.
    Tables(const std::string& changedFile = {}, const std::string& find = {}, const std::string& replace = {}) {
        node = Engine::Node::Map();
        for (const std::string& file : TableFiles) {
            std::string text = ShippedText(file);
            if (file == changedFile) {
                const auto at = text.find(find);
                EXPECT_NE(at, std::string::npos) << find;
                // Changes the first occurrence only. If `find` is not in the file, the expectation
                // above fails and replace throws std::out_of_range.
                text.replace(at, find.size(), replace);
                // Kept because a change can move lines, and the parser sees this text and not the
                // shipped one.
                changedText = text;
            }
            documents.push_back(Bake::ParseYaml(text, "balance/" + file + ".yaml"));
            // Puts the top-level entries of all the files side by side in one map, while each file
            // is still parsed under its own name for the error messages.
            for (const Engine::Node& entry : documents.back().Entries())
                node.Children().push_back(entry);
        }
    }

    std::vector<Engine::Node> documents;
    Engine::Node node;
    std::string changedText;
};

class BalanceBake : public testing::Test {
protected:
    // `world` is a member and so is built before this body runs, which makes its registry ready to
    // take the types.
    BalanceBake() { RozuVeviviv::DataContainerFactory::RegisterAll(world.Types()); }

    TestWorld world{GameContent()};
};

TEST_F(BalanceBake, TheShippedTablesPass) {
    const auto data = Bake::ReadBalanceTables(Tables().node);
    // Every car type needs its upgrades.
    EXPECT_EQ(data->CarUpgrades.size(), std::size(QOR::ZEPHON::AllCarTypes));
    // A group's boxes win in proportion to their weights: 55, 25, 15 and 5 make thresholds up to 99.
    const auto& city = data->RewardClusters.at(1)->Groups.at(0);
    EXPECT_EQ(city->MaxBoxProbability, 99);
    std::vector<int> thresholds;
    for (const auto& box : city->Boxes)
        thresholds.push_back(box->Probability);
    // Each threshold is the running sum of the weights less one: 55 - 1 = 54, 80 - 1 = 79, 95 - 1
    // = 94 and 100 - 1 = 99.
    EXPECT_THAT(thresholds, testing::ElementsAre(54, 79, 94, 99));
}

TEST_F(BalanceBake, RefusesABrokenTableWithItsFileAndLine) {
    struct Case {
        std::string file, find, replace, anchor, message;
    };
    // The anchor is searched for in the changed text, and it marks the line that the error names,
    // which need not be the changed one: giving a car BLUEPRINT_0020 is reported at its blueprint
    // price. Limits are tested closely. A performance of 20 fails because it must lie above 20,
    // not equal it. Moving a start from 80 to 90 leaves 80 to 89 without packs, and the message
    // names the first of them. An end at 200000 leaves every larger shortfall without packs.
    const Case cases[] = {
        {"_cars", "prices: {DISTANCE: 6000}", "prices: {DISTANCE: 6000, SOFT_CURRENCY: 900}", "DISTANCE: 6000,",
         "a distance price hides the car's other prices"},
        {"_cars", "SUV01_ARENA, SC06_REBEL,", "SUV01_ARENA,", "order:", "gives SC06_REBEL no place in the garage"},
        {"_cars", "blueprint: BLUEPRINT_0010", "blueprint: BLUEPRINT_0002", "blueprint: BLUEPRINT_0002, rank: 130",
         "belongs to another car"},
        {"_cars", "blueprint: BLUEPRINT_0003", "blueprint: BLUEPRINT_0020", "prices: {BLUEPRINT: 30",
         "no box or gacha gives this car's blueprints"},
        {"_cars", "SC06_REBEL:        {class: CLASSIC", "SC06_REBEL:        {class: ALL", "class: ALL",
         "a car needs a class of its own"},
        {"_cars", "prices: {SOFT_CURRENCY: 500}", "prices: {}", "prices: {}", "the car has no price"},
        {"_upgrades", "needs: {SOFT_CURRENCY: 300}}", "needs: {SOFT_CURRENCY: 300, HARD_CURRENCY: 5}}",
         "HARD_CURRENCY: 5}", "a step has exactly one hard or soft price"},
        {"_upgrades", "performance: 40, rank: 6, needs: {SOFT_CURRENCY: 700,",
         "performance: 20, rank: 6, needs: {SOFT_CURRENCY: 700,",
         "performance: 20, rank: 6, needs: {SOFT_CURRENCY: 700,", "must lie above 20"},
        {"_rewards", "look: ORANGE_BOX\n    opening: {1: 60", "look: COPPER_BOX\n    opening: {1: 60", "COPPER_BOX",
         "a world box needs a look from ORANGE_BOX to PURPLE_BOX"},
        {"_rewards", "opening: {1: 300, 2: 600, 3: 900}", "opening: {2: 600, 3: 900}", "opening: {2: 600",
         "a world box needs an opening time for cycle 1"},
        {"_rewards", "{item: SOFT_CURRENCY, quantity: 150, weight: 45}",
         "{item: SOFT_CURRENCY, quantity: 150, weight: 0}", "weight: 0", "must be at least 1"},
        {"_rewards", "boxes: {BOX_004: 1}", "boxes: {BOX_009: 1}", "BOX_009", "is no box of the table of boxes"},
        {"_rewards", "{86400: 120, 28800: 60,", "{28800: 60, 86400: 120,",
         "skip prices:", "skip prices run from the longest pending time down"},
        {"_rewards", "60: 3, 0: 2}", "60: 3}", "skip prices:", "skip prices end at 0 seconds"},
        {"_rewards", "{0: 300, 1800: 900,", "{1800: 900, 0: 300,",
         "video skips:", "video skips run from the shortest pending time up"},
        {"_store", "{from: 80, to: 200,", "{from: 90, to: 200,", "from: 90", "leaves a shortfall of 80 uncovered"},
        {"_store", "{from: 100000, packs: [PACK_004, PACK_005]}",
         "{from: 100000, to: 200000, packs: [PACK_004, PACK_005]}", "soft recommended:", "every shortfall has packs"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.message);
        const Tables tables{test.file, test.find, test.replace};
        // Has the form "balance/_cars.yaml:12", with the same name that Tables gives to ParseYaml.
        const std::string place = fmt::format("balance/{}.yaml:{}", test.file, LineOf(tables.changedText, test.anchor));
        // Place and message must both occur in the one error, so the right complaint at the wrong
        // line fails.
        EXPECT_THAT(
            [&] { Bake::ReadBalanceTables(tables.node); },
            testing::ThrowsMessage<Engine::ContentError>(testing::AllOf(HasSubstr(place), HasSubstr(test.message))));
    }
}

TEST_F(BalanceBake, RefusesRewardAndStoreSettingsThatTheGameCannotWorkWith) {
    struct Case {
        std::string path, yaml, fault;  ///< No fault for settings that pass.
    };
    // Stops inside the product's braces, so that each case can finish the entry with or without a
    // ProductType.
    const std::string starter = "class: RevenueInAppBackendAddonConfig\nInAppPurchaseCatalog:\n  Products:\n"
                                "    - {class: StarterPackInAppPurchaseItem, ProductName: zephon.starter";
    const Case cases[] = {
        {"addons/rewards",
         "class: RewardBackendAddonConfig\nAvailableQueueSlots: 4\nAvailableUnlockSlots: 1\n"
         "MaxAllowedQueueAndUnlocks: 4\n",
         ""},
        {"addons/rewards",
         "class: RewardBackendAddonConfig\nAvailableQueueSlots: 4\nAvailableUnlockSlots: 2\n"
         "MaxAllowedQueueAndUnlocks: 4\n",
         "addons/rewards.yaml:3: AvailableUnlockSlots: one box"},
        {"addons/rewards", "class: RewardBackendAddonConfig\nAvailableQueueSlots: 4\nAvailableUnlockSlots: 1\n",
         "addons/rewards.yaml:1: the player holds as many boxes as the inventory has slots, 4"},
        {"addons/purchases", starter + ", ProductType: NonConsumable}\n", ""},
        {"addons/purchases", starter + "}\n", "addons/purchases.yaml:2: InAppPurchaseCatalog: the starter bundle"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.yaml);
        // A new source for each case keeps the documents of earlier cases out of the check.
        const auto baked = std::make_shared<Bake::MemorySource>();
        baked->documents[test.path] = Bake::ParseYaml(test.yaml, test.path + ".yaml");
        // The registry belongs to `world`, so the shared pointer gets a deleter that does nothing;
        // the default one would delete an object that it does not own.
        Engine::Content content{baked, std::shared_ptr<const Engine::TypeRegistry>(&world.Types(), [](auto*) {})};
        // Loading stands outside the expectations, so an expected fault has to come from the check
        // itself and not from reading the document.
        content.Load<Engine::Asset>(test.path);
        if (test.fault.empty())
            EXPECT_NO_THROW(Bake::CheckRewardsAndStore(content, *baked));
        else
            EXPECT_THAT([&] { Bake::CheckRewardsAndStore(content, *baked); },
                        testing::ThrowsMessage<Engine::ContentError>(HasSubstr(test.fault)));
    }
}

}  // namespace BalanceBakeTest
