/*
 * Starts a game with a balance add-on and checks what comes of its tables: good ones fill the data
 * object and raise the loaded event once, unreadable ones quit the game with a logged reason.
 * BalanceGame drives this, hooking the log and the event before the first read and then stepping
 * until data or a failure reason appears. The pacing test works out from the shipped numbers what
 * a new player can earn in fifteen minutes. The stream fixture leaves the add-on out and compares
 * classes, values and bytes after a write and a read.
 */
#include "core/export/ZipArchive.h"
#include "core/save/DataContainerFactory.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "core/save/serializer/MemoryStream.h"
#include "core/util/Logger.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "tests/fixtures/GameContent.h"
#include "tests/fixtures/TestGame.h"
#include "tools/bake/balance/BalanceTables.h"

namespace BalanceDataTest {

using namespace QOR::ZEPHON;
using namespace RozuVeviviv;
using namespace Testing;
namespace Data = QOR::ZEPHON::Gameplay::Tweaks::Data;

constexpr char Password[] = "gravel-7-orchard";

/// The shipped add-on, or one written in place that reads `balance/under-test`.
std::string AddonOver(std::string_view settings, std::string_view className = "QOR.ZEPHON.ZEPHONTweaksData") {
    // Doubled braces are how fmt writes a literal brace. The settings go in last and may be empty,
    // as in the two cases below that change only the class name.
    return fmt::format(
        "{{class: TweaksBackendAddonConfig, TweaksDataClassName: {}, TweaksData: balance/under-test, {}}}", className,
        settings);
}

// Copies the asset out as it is stored, still serialized. It loads through the engine, so the
// cases pass it on as a function that runs inside `prepare`, where a world is at hand.
Engine::Bytes ShippedBytes() {
    const auto data = Engine::LoadAsset<Engine::DataFile>("balance/tweaks")->Data();
    return {data.begin(), data.end()};
}

// Builds an archive with a single entry. The add-on finds its tables under the entry name "data";
// the failure cases use another name to make that lookup miss. An empty password is a valid choice
// and is used as such below.
Engine::Bytes Zipped(const Engine::Bytes& content, std::string entry, std::string password) {
    ZipWriter writer{std::move(password)};
    writer.Add(entry, content);
    return writer.Close();
}

/// A game on the stand-in classes with a balance add-on, run until the add-on has read its data or given up.
struct BalanceGame {
    explicit BalanceGame(std::string addon, std::function<Engine::Bytes()> underTest = {})
        : game{{.addons = {std::move(addon)},
                .prepare =
                    [underTest](TestWorld& world) {
                        // The shipped add-on brings its own tables, so no generator is given for
                        // it and no file is added.
                        if (underTest)
                            world.AddFile("balance/under-test.bytes", underTest());
                    },
                .stage = TestGame::Stage::Created}} {
        // The game is built in the initializer list, so errors logged during its construction are
        // not collected; those from the frames run below are.
        errors = Logger::Current().OnLogError.Add([this](const std::string& line) { logged.push_back(line); });
        // The add-on reads nothing before the frame after the one in which start-up made it.
        EXPECT_TRUE(game.World().RunUntil([] { return static_cast<bool>(FindAddon<TweaksBackendAddon>()); }));
        // No data yet means the loaded event has not been raised either, so the watch set up next
        // cannot miss it.
        EXPECT_FALSE(Addon().Data());
        events.Watch("loaded", Addon().Config().OnTweaksLoadedEvent);
        // Either outcome ends the wait. Waiting for data alone would run the failure cases to the
        // limit of RunUntil and fail them there.
        EXPECT_TRUE(game.World().RunUntil([this] { return Addon().Data() || !Addon().FailureReason().empty(); }));
        // Runs on after the outcome so that a second loaded event would still be counted in
        // `raised`, and so that a quit request has time to arrive.
        game.Run(0.5);
        raised = static_cast<int>(events.Take().size());
    }
    // The callback holds `this`, so it has to go before the members do. Members die in reverse
    // order, `logged` before `game`, and an error logged while the game shuts down would otherwise
    // be pushed into a vector that no longer exists.
    ~BalanceGame() { Logger::Current().OnLogError.Remove(errors); }

    TweaksBackendAddon& Addon() {
        return *game.App().GetAddon<IBackendAddon>(TweaksBackendAddon::ADDON_TOKEN).As<TweaksBackendAddon>();
    }
    bool QuitWithError() {
        return game.World().GetRuntime().IsQuitRequested() && game.World().GetRuntime().ExitCode() == 1;
    }

    TestGame game;
    EventLog events;
    // How often the loaded event came up to the end of the constructor; later events are not
    // added.
    int raised = 0;
    std::vector<std::string> logged;
    LogCallbacks::Token errors;
};

TEST(BalanceData, TheShippedTablesLoadOnceAndHoldEveryCar) {
    BalanceGame balance{"addons/balance"};
    const auto data = balance.Addon().DataAs<ZEPHONTweaksData>();
    ASSERT_TRUE(data);
    EXPECT_EQ(balance.raised, 1);
    EXPECT_FALSE(balance.game.World().GetRuntime().IsQuitRequested());
    // Loading also makes the tables the current ones: the static accessor has to give the very
    // same object, not an equal copy.
    EXPECT_EQ(ZEPHONTweaksData::Current(), data);

    EXPECT_EQ(data->CarOrder.size(), std::size(AllCarTypes));
    for (const CarType car : AllCarTypes) {
        SCOPED_TRACE(Engine::EnumName(car));
        // The lookups answer -1 or INVALID for a car without a record, so these lines prove that
        // an entry exists for it.
        EXPECT_NE(data->GetCarClassFromCarId(car), -1);
        EXPECT_NE(data->GetBlueprintFromCarId(car), ItemType::INVALID);
        // Going to the blueprint and back has to end at the same car. If two cars shared a
        // blueprint, the way back could name only one of them and the other would fail here.
        EXPECT_EQ(data->GetCarIdFromBlueprint(data->GetBlueprintFromCarId(car)), car);
        // An assertion, not an expectation, because the next line dereferences the result.
        ASSERT_TRUE(data->GetCarUnlockRequirement(car));
        EXPECT_FALSE(data->GetCarUnlockRequirement(car)->Requirements.empty());
        for (const UpgradeType stat : {UpgradeType::POWER, UpgradeType::HANDLING, UpgradeType::BRAKE}) {
            EXPECT_GT(data->GetMaxCarStat(car, stat), 0);
            // The factor at the highest level has to be exactly 1, so a fully upgraded car reaches
            // the full effect of each stat and no table stops short of it.
            EXPECT_FLOAT_EQ(data->GetCarUpgradeRequirement(car)->GetStatFactor(stat, data->GetMaxCarStat(car, stat)),
                            1.f);
        }
        EXPECT_LT(data->GetInitialCarRank(car), data->GetMaxCarRank(car));
    }
    EXPECT_FALSE(data->RewardClusters.empty());
    EXPECT_FALSE(data->GachaBoxes.empty());
    EXPECT_GT(data->MaxDailyVideoLimit, 0);
}

/// The share of draws that each entry of a weighted choice wins: a whole number from 0 to `maximum` is drawn, and the
/// first entry whose threshold reaches it wins.
template <class Entry>
std::vector<double> SharesOf(const std::vector<std::shared_ptr<Entry>>& entries, int maximum) {
    std::vector<double> shares;
    // Starts at -1 because 0 is a possible draw. With thresholds 30 and 100 and a maximum of 100,
    // the first entry wins 0 to 30, which is 31 of 101 draws, and the second wins 31 to 100, the
    // other 70.
    int below = -1;
    for (const auto& entry : entries) {
        // The inner minimum ignores the part of a threshold above the largest draw. The outer
        // maximum gives 0 to an entry that an earlier one already covers: with thresholds 50, 30
        // and 100 the shares are 51, 0 and 50 of 101.
        shares.push_back(std::max(std::min(entry->Probability, maximum) - below, 0) / (maximum + 1.));
        below = std::max(below, entry->Probability);
    }
    return shares;
}

/// The soft currency that a world box holds on average, and the seconds that it takes to open, on average, for one
/// box of the group.
std::pair<double, double> AverageBoxOf(const ZEPHONTweaksData& data, const Data::Rewards::Group& group) {
    // Both averages are sums weighted by the chance of each box, so a group with one long and rare
    // box still gets a fair mean time.
    double soft = 0, seconds = 0;
    const auto boxShares = SharesOf(group.Boxes, group.MaxBoxProbability);
    for (std::size_t b = 0; b < group.Boxes.size(); ++b) {
        const auto& box = *group.Boxes[b];
        // Cycle 1 is used throughout. A box without a time for that cycle counts as 86400 seconds,
        // the lookup's fallback, and would slow the pace sharply.
        seconds += boxShares[b] * data.GetTimerForBoxAndCycle(box.Id, 1);
        for (const auto& tier : box.TierReward) {
            const auto itemShares = SharesOf(tier->RewardItems, tier->MaxItemProbability);
            // The tier quantity is taken as the number of draws and the item quantity as the
            // amount per win. A box share of 0.5, 2 draws, an item share of 0.25 and 40 coins add
            // 0.5 * 2 * 0.25 * 40 = 10. Tiers add up, as none excludes another.
            for (std::size_t i = 0; i < tier->RewardItems.size(); ++i)
                if (tier->RewardItems[i]->Type == ItemType::SOFT_CURRENCY)
                    soft += boxShares[b] * tier->Quantity * itemShares[i] * tier->RewardItems[i]->Quantity;
        }
    }
    return {soft, seconds};
}

TEST(BalanceData, TheShippedTablesPaceANewPlayer) {
    BalanceGame balance{"addons/balance"};
    const auto data = balance.Addon().DataAs<ZEPHONTweaksData>();
    ASSERT_TRUE(data);
    constexpr double startingSoft = 1000;  // and 50 hard, in a new wallet
    constexpr double minutes = 15;
    // The first upgrade at once: a step of the first car that only soft currency pays for.
    const auto firstStep = data->GetUpgradeRequisitesForStatAndLevel(CarType::SC01_MAXI5, UpgradeType::POWER, 0);
    ASSERT_TRUE(firstStep);
    ASSERT_EQ(firstStep->Requirements.size(), 1u) << "the first upgrade needs nothing that has to be earned";
    EXPECT_EQ(firstStep->Requirements[0]->RequirementType, CarUpgradeParameterType::SOFT_CURRENCY);
    const double firstUpgrade = firstStep->Requirements[0]->Quantity;
    EXPECT_LE(firstUpgrade, startingSoft);

    // A second car by distance: fifteen minutes at an easy 40 km/h cover 10 km.
    const auto second = data->GetCarUnlockRequirement(data->CarOrder.at(1));
    ASSERT_TRUE(second && second->Find(PriceType::DISTANCE));
    // The decimal point after 40 matters: in whole numbers 40 / 60 would be 0. The limit comes to
    // 10000, compared with an amount in metres.
    EXPECT_LE(second->Find(PriceType::DISTANCE)->Amount, 40. / 60 * minutes * 1000);

    // Or by soft currency, after the first upgrade, from the boxes alone: no skip paid, no video, no challenge. The
    // welcome boxes lie at the start; then the city's boxes open one at a time, as there is one unlock slot. Three
    // minutes go to driving to the first boxes.
    double soft = startingSoft - firstUpgrade;
    // 15 * 60 - 180 leaves 720 seconds for opening boxes.
    double secondsLeft = minutes * 60 - 180;
    const Data::Rewards::Cluster *welcome = nullptr, *city = nullptr;
    // Takes the first cluster of each kind, so the stored order of the clusters decides which one
    // stands for the first zone.
    for (const auto& cluster : data->RewardClusters) {
        const bool initial = cluster->Id == ClusterType::CLUSTER_INITIAL;
        if (initial && !welcome)
            welcome = cluster.get();
        else if (!initial && !city)
            city = cluster.get();  // the first zone's
    }
    ASSERT_TRUE(welcome && city);
    for (const auto& group : welcome->Groups) {
        const auto [boxSoft, boxSeconds] = AverageBoxOf(*data, *group);
        // The welcome boxes add their coins even if their opening times use up the clock; what
        // they take is no longer there for the city's boxes.
        soft += group->Quantity * boxSoft;
        secondsLeft -= group->Quantity * boxSeconds;
    }
    const auto [citySoft, citySeconds] = AverageBoxOf(*data, *city->Groups.at(0));
    // Parts of a box count, since this is an average: 600 seconds left with boxes of 120 coins and
    // 200 seconds add 360. The maximum keeps an overdrawn clock from taking coins away.
    soft += std::max(secondsLeft, 0.) * citySoft / citySeconds;
    // Starts at the largest value so that the check below fails, rather than passes by accident,
    // when no car has a soft currency price. The first car is left out because a new player owns
    // it already.
    std::uint32_t cheapest = std::numeric_limits<std::uint32_t>::max();
    for (const auto& car : data->CarUnlockRequirements)
        if (car->CarId != CarType::SC01_MAXI5 && car->Find(PriceType::SOFT_CURRENCY))
            cheapest = std::min(cheapest, car->GetPrice(PriceType::SOFT_CURRENCY));
    EXPECT_GE(soft, cheapest) << "soft currency earned in " << minutes << " minutes";

    std::set<PriceType> ways;
    for (const auto& car : data->CarUnlockRequirements)
        for (const auto& price : car->Requirements)
            ways.insert(price->PriceId);
    // A set iterates in ascending order, so this list must follow the order of the enum values. It
    // also has to be complete: a fifth way to pay fails the test just as a lost one does.
    EXPECT_THAT(ways, testing::ElementsAre(PriceType::SOFT_CURRENCY, PriceType::HARD_CURRENCY, PriceType::BLUEPRINT,
                                           PriceType::DISTANCE));
}

TEST(BalanceData, ZippedTablesLoadWithTheirPassword) {
    for (const std::string& password : {std::string(Password), std::string()}) {
        SCOPED_TRACE(password.empty() ? "without a password" : "with a password");
        // The quotes around the password keep the setting a string when it is empty. The lambda
        // takes its own copy of the password.
        BalanceGame balance{AddonOver(fmt::format("IsCompressed: true, CompressionPassword: '{}'", password)),
                            [password] { return Zipped(ShippedBytes(), "data", password); }};
        EXPECT_TRUE(balance.Addon().DataAs<ZEPHONTweaksData>());
        EXPECT_EQ(balance.raised, 1);
        EXPECT_FALSE(balance.game.World().GetRuntime().IsQuitRequested());
    }
}

TEST(BalanceData, UnreadableTablesEndTheGameWithTheReasonAndNeverThePassword) {
    struct Case {
        std::string name;
        std::string settings;
        std::function<Engine::Bytes()> bytes;
        // The default lets the cases about bad bytes leave the class out; only the last two name
        // another one.
        std::string className = "QOR.ZEPHON.ZEPHONTweaksData";
    };
    const Case cases[] = {
        {"a wrong password", "IsCompressed: true, CompressionPassword: wrong-password",
         [] { return Zipped(ShippedBytes(), "data", Password); }},
        {"an archive without its entry", fmt::format("IsCompressed: true, CompressionPassword: '{}'", Password),
         [] { return Zipped(ShippedBytes(), "tables", Password); }},
        {"a damaged archive", fmt::format("IsCompressed: true, CompressionPassword: '{}'", Password),
         [] {
             Engine::Bytes bytes = Zipped(ShippedBytes(), "data", Password);
             // A zip file keeps its directory at the end, so cutting off the second half removes
             // the list of entries as well as content.
             bytes.resize(bytes.size() / 2);
             return bytes;
         }},
        {"tables that are no balance data", "IsCompressed: false", [] { return Engine::Bytes(64, 7); }},
        {"a class that is no balance data", "", ShippedBytes, "QOR.ZEPHON.ZEPHONAppConfig"},
        {"a class that does not exist", "", ShippedBytes, "QOR.ZEPHON.NoSuchTweaks"},
    };
    // The last two cases feed the shipped bytes unchanged, so only the class name can make them
    // fail.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        BalanceGame balance{AddonOver(test.settings, test.className), test.bytes};
        EXPECT_FALSE(balance.Addon().Data());
        EXPECT_EQ(balance.raised, 0);
        EXPECT_TRUE(balance.QuitWithError());
        EXPECT_FALSE(balance.Addon().FailureReason().empty());
        // One failure gives one log line, and the assertion also guards the index used below.
        ASSERT_EQ(balance.logged.size(), 1u);
        EXPECT_THAT(balance.logged[0], testing::HasSubstr(balance.Addon().FailureReason()));
        EXPECT_THAT(balance.logged[0], testing::Not(testing::HasSubstr("wrong-password")));
        // Both passwords are looked for, since the configured one is the wrong one in the first
        // case and the right one in the two archive cases after it.
        EXPECT_THAT(balance.logged[0], testing::Not(testing::HasSubstr(Password)));
    }
}

TEST(BalanceData, TheBaseConversionChargesAllWhileTheWholeTimeIsPendingAndOneOnceLessIs) {
    struct Case {
        std::int32_t total, pending;
        std::uint32_t price;
    };
    // Equality already counts as the whole time, while 99 of 100 drops to 1. A total of 0 gives 1
    // although more is pending. The last pair guards an overflow: the smallest 32-bit integer
    // divided by -1 is 2147483648, one more than the type can hold, and the full price is expected
    // for it.
    for (const auto [total, pending, price] :
         {Case{100, 100, 30}, Case{100, 250, 30}, Case{100, 99, 1}, Case{100, -5, 1}, Case{0, 50, 1},
          Case{-1, std::numeric_limits<std::int32_t>::min(), 30}}) {
        SCOPED_TRACE(fmt::format("{} of {} seconds", pending, total));
        EXPECT_EQ(TweaksData::ComputeLinearCostDiscount(30, total, pending), price);
    }
}

}  // namespace BalanceDataTest

namespace BalanceDataTest {

/// Balance data written and read back through the keyed binary stream, as the bake and the add-on do.
class BalanceStream : public testing::Test {
protected:
    // `world` is a member and so exists before this body runs, which lets its types be registered
    // here, ahead of the first record that a test makes.
    BalanceStream() {
        DataContainerFactory::RegisterAll(world.Types());
        DataSerializerFactory::RegisterAll();
    }

    std::shared_ptr<ZEPHONTweaksData> ReadBack(const Engine::Bytes& bytes) {
        const auto reader =
            DataSerializerFactory::CreateReader("BinaryStream", {{"stream", std::make_shared<MemoryStream>(bytes)}});
        reader->CreateContext(TweaksData::CONTEXT);
        auto data = MakeData<ZEPHONTweaksData>();
        // An expectation, because gtest's assertions cannot be used in a function that returns a
        // value. After a failure the caller still gets the object, filled as far as reading went.
        EXPECT_TRUE(
            DataContainerFactory::Deserialize(*reader, TweaksData::CONTEXT, TweaksData::SERIALIZATION_ROOT_NAME, data))
            << reader->Failure();
        // Close returns an iterator, and it is run to its end here so that the closing work is
        // done before the data is used.
        ConsumeIterator(reader->Close());
        return data;
    }

    TestWorld world{GameContent()};
};

TEST_F(BalanceStream, EveryKindOfZoneRequirementReadsBackAsItsOwnClass) {
    using namespace Data::ZoneUnlock;
    const auto zone = MakeData<ZoneUnlockRequirement>();
    zone->ZoneId = ZoneType::OFFROAD_EXPANSION_002;
    const auto specific = MakeData<OwnSpecificCarRequirement>();
    specific->CarId = CarType::SUV03_SAURUS;
    zone->Requirements.push_back(specific);
    // The type cannot be deduced from the arguments, hence the explicit `operator()<T>` calls. The
    // specific car takes index 0, so each quantity from 1 to 7 equals the index of its
    // requirement, which the last check relies on.
    const auto counted = [&]<class T>(int quantity) {
        const auto requirement = MakeData<T>();
        requirement->Quantity = quantity;
        zone->Requirements.push_back(requirement);
    };
    counted.operator()<TotalOwnedCarCountRequirement>(1);
    counted.operator()<TotalOwnedLightWeightCarCountRequirement>(2);
    counted.operator()<TotalOwnedClassicCarCountRequirement>(3);
    counted.operator()<TotalOwnedSportCarCountRequirement>(4);
    counted.operator()<TotalOwnedElectricCarCountRequirement>(5);
    counted.operator()<TotalOwnedHyperCarCountRequirement>(6);
    counted.operator()<TotalOwnedOffRoadCarCountRequirement>(7);
    const auto data = MakeData<ZEPHONTweaksData>();
    data->ZoneUnlockRequirements = {zone};
    // Differs from the declared default of 86400, so reading 3600 back proves that the value went
    // through the stream.
    data->MaxDailyVideoLimitCooldownTimer = 3600;

    const auto read = ReadBack(Bake::WriteBalanceData(*data));
    ASSERT_EQ(read->ZoneUnlockRequirements.size(), 1u);
    const auto& requirements = read->ZoneUnlockRequirements[0]->Requirements;
    EXPECT_EQ(read->ZoneUnlockRequirements[0]->ZoneId, ZoneType::OFFROAD_EXPANSION_002);
    EXPECT_EQ(read->MaxDailyVideoLimitCooldownTimer, 3600);
    ASSERT_EQ(requirements.size(), zone->Requirements.size());
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        // Applied to a reference to a polymorphic base, typeid gives the class of the object
        // behind it. A reader that made plain base records would fail here even with the right
        // count.
        const DataContainer& written = *zone->Requirements[i];
        const DataContainer& read = *requirements[i];
        EXPECT_EQ(typeid(read), typeid(written)) << i;
    }
    EXPECT_EQ(std::dynamic_pointer_cast<OwnSpecificCarRequirement>(requirements[0])->CarId, CarType::SUV03_SAURUS);
    EXPECT_EQ(std::dynamic_pointer_cast<TotalOwnedOffRoadCarCountRequirement>(requirements[7])->Quantity, 7);
}

TEST_F(BalanceStream, TheShippedTablesReadBackUnchanged) {
    const Engine::Bytes shipped = ShippedBytes();
    // Comparing bytes covers each stored field at once: a value lost in reading or an order
    // changed in writing makes the two differ.
    EXPECT_EQ(Bake::WriteBalanceData(*ReadBack(shipped)), shipped);
}

// A record that the data leaves a field out of keeps these values, so ids start at INVALID and
// cannot be mistaken for a real car, zone or box.
TEST_F(BalanceStream, RecordsStartAtTheDefaultsOfTheirDeclarations) {
    const auto data = MakeData<ZEPHONTweaksData>();
    EXPECT_EQ(data->MaxDailyVideoLimitCooldownTimer, 86400);
    EXPECT_EQ(data->MaxDailyVideoLimit, 0);
    EXPECT_EQ(MakeData<Data::CarUnlock::Requirement>()->PriceId, PriceType::INVALID);
    EXPECT_EQ(MakeData<Data::CarCustomization::CarPaintCustomization>()->Color, CarColorType::INVALID);
    EXPECT_EQ(MakeData<Data::ZoneUnlock::ZoneUnlockRequirement>()->ZoneId, ZoneType::INVALID);
    EXPECT_EQ(MakeData<Data::Rewards::Cluster>()->Id, ClusterType::INVALID);
    EXPECT_EQ(MakeData<Data::Rewards::FreeRoamBox>()->VisualId, VisualType::INVALID);
    EXPECT_EQ(MakeData<Data::Gachas::GachaBox>()->Id, BoxGachaType::INVALID);
    EXPECT_EQ(MakeData<Data::Rewards::Group>()->Id, GroupType::INVALID);
}

}  // namespace BalanceDataTest
