/*
 * Turns the balance tables into the binary data that the game loads. GenerateBalance merges the
 * documents that a job names into one map, TableReader checks it and builds a ZEPHONTweaksData
 * from it, and WriteBalanceData serializes the result. Whatever breaks a rule is reported through
 * Fail on the node that holds it, and the code after such a call relies on its not returning. The
 * sections are read in a fixed order, because boxes and gachas decide what the cars may cost.
 */
#include "tools/bake/balance/BalanceTables.h"

#include "core/save/DataContainerFactory.h"
#include "core/save/Register.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "core/save/serializer/MemoryStream.h"
#include "engine/content/Decode.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "game/progression/balance/Register.h"
#include "game/progression/balance/ZEPHONTweaksData.h"
#include "tools/bake/balance/RewardRules.h"
#include "tools/bake/pipeline/Baker.h"

#include <fmt/format.h>

#include <limits>
#include <mutex>
#include <set>

namespace Bake {

using Engine::Node;
using namespace QOR::ZEPHON;
using RozuVeviviv::MakeData;
namespace Data = QOR::ZEPHON::Gameplay::Tweaks::Data;

namespace {

// ReadUpgrades demands steps for each of these, and its AllowOnly list repeats their names: a new
// stat has to be added in both places.
constexpr UpgradeType Stats[] = {UpgradeType::POWER, UpgradeType::HANDLING, UpgradeType::BRAKE};

/// A map's key read as a value, failing at the entry's place.
template <class T>
T KeyAs(const Node& entry) {
    Node key{entry.Key()};
    key.SetOrigin(entry.GetOrigin());
    return key.As<T>();
}

// Checks the lower bound only and hands the value back unchanged. With a minimum of 1 it refuses 0
// and returns 1.
template <class T>
T AtLeast(const Node& node, T minimum) {
    const T value = node.As<T>();
    if (value < minimum)
        node.Fail(fmt::format("must be at least {}", minimum));
    return value;
}

// Relies on the numbering of ItemType: blueprints start at BLUEPRINT_0001 and run to the end, so
// an item of another kind numbered after them would count as a blueprint.
bool IsBlueprint(ItemType type) {
    return static_cast<int>(type) >= static_cast<int>(ItemType::BLUEPRINT_0001);
}

bool IsCurrencyPrice(CarUpgradeParameterType type) {
    return type == CarUpgradeParameterType::HARD_CURRENCY || type == CarUpgradeParameterType::SOFT_CURRENCY;
}

/// Turns weights into ascending cumulative thresholds: the entries win draws from 0 to the returned maximum
/// inclusive in proportion to their weights.
template <class Entry>
std::int32_t Accumulate(const std::vector<std::pair<std::shared_ptr<Entry>, std::int32_t>>& weighted) {
    // Starts at -1 because draws begin at 0. Weights 3, 1 and 6 give the thresholds 2, 3 and 9:
    // draws 0 to 2 win the first entry, 3 the second and 4 to 9 the third. Without entries the
    // result is -1, so the callers refuse an empty list. They also pass weights of at least 1,
    // which gives each entry a draw of its own.
    std::int32_t threshold = -1;
    for (const auto& [entry, weight] : weighted) {
        threshold += weight;
        entry->Probability = threshold;
    }
    return threshold;
}

/// Everything that the reward tables can give, to tell whether each car can be reached.
struct Rewards {
    // Filled by ReadTiers for boxes and gachas alike and asked by CheckReachable when the cars are
    // read.
    std::set<ItemType> items;
};

// Reads one set of tables into one data object. Besides the data it keeps what later sections need
// from earlier ones: the boxes by id, the blueprint of each car and the items that can be won.
class TableReader {
public:
    explicit TableReader(const Node& tables) : m_tables(tables) {}

    std::shared_ptr<ZEPHONTweaksData> Read() {
        m_tables.AllowOnly({"order", "cars", "plans", "paints", "zones", "boxes", "clusters", "gachas", "skip prices",
                            "video skips", "daily videos", "daily video cooldown", "hard packs", "soft packs",
                            "hard recommended", "soft recommended"});
        m_data = MakeData<ZEPHONTweaksData>();
        // The order matters. ReadClusters looks up the boxes that ReadBoxes has kept, ReadCars
        // needs the rewards of both boxes and gachas, and ReadCarOrder needs the unlock records
        // that ReadCars adds. Paints, zones, timers and packs depend on no other section.
        ReadBoxes();
        ReadClusters();
        ReadGachas();
        ReadCars();
        ReadCarOrder();
        ReadPaints();
        ReadZones();
        ReadTimers();
        ReadPacks();
        return m_data;
    }

private:
    const Node& Table(std::string_view key) const { return m_tables.At(key); }

    // Cars.

    void ReadCars() {
        std::set<CarType> listed;
        for (const Node& entry : Table("cars").Entries()) {
            const auto car = KeyAs<CarType>(entry);
            if (car == CarType::INVALID)
                entry.Fail("names no car");
            entry.AllowOnly({"class", "blueprint", "rank", "upgrades", "prices"});
            listed.insert(car);
            ReadClass(car, entry.At("class"));
            // Must come before ReadPrices: a blueprint price makes CheckReachable look up this
            // car's blueprint with `at`, which throws if there is no entry.
            ReadBlueprint(car, entry.At("blueprint"));
            ReadPrices(car, entry.At("prices"));
            ReadUpgrades(car, entry.At("rank").As<std::int32_t>(), entry.At("upgrades"));
        }
        // Checked the other way round as well, so that a car of the game which the tables forget
        // fails the bake.
        for (const CarType car : AllCarTypes)
            if (!listed.contains(car))
                Table("cars").Fail(fmt::format("lacks {}", Engine::EnumName(car)));
    }

    void ReadClass(CarType car, const Node& node) {
        const auto carClass = node.As<CarClassType>();
        // ALL stands for no single class, so it is refused just as INVALID is.
        if (carClass == CarClassType::INVALID || carClass == CarClassType::ALL)
            node.Fail("a car needs a class of its own");
        m_data->CarId2CarClass[static_cast<int>(car)] = static_cast<int>(carClass);
    }

    void ReadBlueprint(CarType car, const Node& node) {
        const auto blueprint = node.As<ItemType>();
        if (!IsBlueprint(blueprint))
            node.Fail("is no blueprint item");
        // The data leads from a blueprint to one car. A second car with the same blueprint would
        // overwrite the first, which could then no longer be found by it.
        if (m_data->Blueprint2CarId.ContainsKey(static_cast<int>(blueprint)))
            node.Fail("belongs to another car already");
        m_data->Blueprint2CarId[static_cast<int>(blueprint)] = static_cast<int>(car);
        // The same pair the other way round, for CheckReachable; it stays in the reader and is not
        // written.
        m_blueprints[car] = blueprint;
    }

    void ReadPrices(CarType car, const Node& prices) {
        const auto record = MakeData<Data::CarUnlock::CarUnlockRequirement>();
        record->CarId = car;
        for (const Node& entry : prices.Entries()) {
            const auto requirement = MakeData<Data::CarUnlock::Requirement>();
            requirement->PriceId = KeyAs<PriceType>(entry);
            requirement->Amount = AtLeast<std::uint32_t>(entry, 1);
            if (requirement->PriceId == PriceType::INVALID)
                entry.Fail("is no way to pay");
            // Looks at the size of the whole map, so a distance price next to another one fails
            // wherever it stands in the list.
            if (requirement->PriceId == PriceType::DISTANCE && prices.Entries().size() > 1)
                entry.Fail("a distance price hides the car's other prices: give it none");
            CheckReachable(car, requirement->PriceId, entry);
            record->Requirements.push_back(requirement);
        }
        if (record->Requirements.empty())
            prices.Fail("the car has no price, so no one can buy it");
        m_data->CarUnlockRequirements.push_back(record);
    }

    // Tests only the two prices that depend on rewards; any other kind passes. It is right only
    // after boxes and gachas have all been read, since m_rewards is still incomplete before that.
    void CheckReachable(CarType car, PriceType price, const Node& where) const {
        if (price == PriceType::BLUEPRINT && !m_rewards.items.contains(m_blueprints.at(car)))
            where.Fail("no box or gacha gives this car's blueprints");
        if (price == PriceType::HARD_CURRENCY && !m_rewards.items.contains(ItemType::HARD_CURRENCY))
            where.Fail("no box or gacha gives hard currency");
    }

    void ReadUpgrades(CarType car, std::int32_t initialRank, const Node& planName) {
        // A car names its plan, so several cars can share one. Each car still gets records of its
        // own, because its ranks start from its own initial rank.
        const Node* plan = Table("plans").Find(planName.Text());
        if (!plan)
            planName.Fail("is no upgrade plan");
        const auto record = MakeData<Data::CarUpgrade::CarUpgradeRequirement>();
        record->CarId = car;
        record->InitialRank = initialRank;
        // Grows by the increments of all steps of all stats. An initial rank of 10 with increments
        // 2 and 3 for POWER, 1 for HANDLING and 4 for BRAKE gives a highest rank of 20.
        record->MaxRank = initialRank;
        plan->AllowOnly({"POWER", "HANDLING", "BRAKE"});
        for (const UpgradeType stat : Stats) {
            const Node* steps = plan->Find(Engine::EnumName(stat));
            if (!steps || steps->Items().empty())
                plan->Fail(fmt::format("has no steps for {}", Engine::EnumName(stat)));
            auto& levels = record->UpgradeLevels[static_cast<int>(stat)];
            // Starts again for each stat, so the first step must lie above 0 and each later one
            // above the step before it.
            std::int32_t performance = 0;
            for (const Node& node : steps->Items()) {
                levels.push_back(ReadStep(node, performance));
                performance = levels.back()->Performance;
                record->MaxRank += levels.back()->RankIncrement;
            }
            // The highest level is the number of steps, so it must be taken after the loop has
            // filled the list.
            record->UpgradeMaxLevels[static_cast<int>(stat)] = static_cast<int>(levels.size());
        }
        m_data->CarUpgrades.push_back(record);
    }

    /// `previous` is the performance of the step before, which this one must pass.
    std::shared_ptr<Data::CarUpgrade::UpgradeLevel> ReadStep(const Node& node, std::int32_t previous) {
        node.AllowOnly({"performance", "rank", "needs"});
        const auto step = MakeData<Data::CarUpgrade::UpgradeLevel>();
        step->Performance = node.At("performance").As<std::int32_t>();
        // Performance is a percentage that has to rise with each step: 20, 50, 100 passes, while
        // 20, 20 fails at the second step, as the step would improve nothing.
        if (step->Performance <= previous || step->Performance > 100)
            node.At("performance").Fail(fmt::format("must lie above {} and at most at 100 percent", previous));
        step->RankIncrement = AtLeast<std::int32_t>(node.At("rank"), 0);
        // Counts only the needs paid in currency. A step that asks for both currencies reaches 2
        // and one that asks for neither stays at 0, and both are refused; needs of other kinds may
        // be added freely.
        int prices = 0;
        for (const Node& entry : node.At("needs").Entries()) {
            const auto requirement = MakeData<Data::CarUpgrade::Requirement>();
            requirement->RequirementType = KeyAs<CarUpgradeParameterType>(entry);
            requirement->Quantity = AtLeast<std::int32_t>(entry, 1);
            if (requirement->RequirementType == CarUpgradeParameterType::INVALID)
                entry.Fail("is nothing that a step can need");
            prices += IsCurrencyPrice(requirement->RequirementType) ? 1 : 0;
            step->Requirements.push_back(requirement);
        }
        if (prices != 1)
            node.At("needs").Fail("a step has exactly one hard or soft price");
        return step;
    }

    void ReadCarOrder() {
        const Node& order = Table("order");
        std::set<CarType> placed;
        for (const Node& item : order.Items()) {
            const auto car = item.As<CarType>();
            // Asks for the unlock record that ReadCars has added, so a car that the tables do not
            // define cannot be given a place.
            if (!m_data->GetCarUnlockRequirement(car))
                item.Fail("is no car of the tables");
            if (!placed.insert(car).second)
                item.Fail("has its place already");
            m_data->CarOrder.push_back(car);
        }
        // With the check for repeats above, this leaves every car of the game with exactly one
        // place.
        for (const CarType car : AllCarTypes)
            if (!placed.contains(car))
                order.Fail(fmt::format("gives {} no place in the garage", Engine::EnumName(car)));
    }

    void ReadPaints() {
        std::set<CarColorType> priced;
        for (const Node& entry : Table("paints").Entries()) {
            const auto record = MakeData<Data::CarCustomization::CarPaintCustomization>();
            record->Color = KeyAs<CarColorType>(entry);
            if (record->Color == CarColorType::INVALID)
                entry.Fail("is no paint");
            // Read without a minimum, unlike most other prices: a paint may cost 0.
            record->SoftCurrenctPrice = entry.As<std::uint32_t>();
            priced.insert(record->Color);
            m_data->CarPaintCustomizations.push_back(record);
        }
        // Runs over the entries of the enum itself, so a new paint without a price fails the bake.
        // Entries with a negative value are passed over and need none.
        for (const auto& colour : Engine::EnumEntries<CarColorType>())
            if (colour.value >= 0 && !priced.contains(static_cast<CarColorType>(colour.value)))
                Table("paints").Fail(fmt::format("lacks {}", colour.name));
    }

    // Zones.

    void ReadZones() {
        for (const Node& entry : Table("zones").Entries()) {
            const auto record = MakeData<Data::ZoneUnlock::ZoneUnlockRequirement>();
            record->ZoneId = KeyAs<ZoneType>(entry);
            if (record->ZoneId == ZoneType::INVALID)
                entry.Fail("is no zone");
            // A zone whose list is empty still gets its record, with no requirements in it.
            for (const Node& item : entry.Items())
                record->Requirements.push_back(ReadZoneRequirement(item));
            m_data->ZoneUnlockRequirements.push_back(record);
        }
    }

    std::shared_ptr<Data::ZoneUnlock::Requirement> ReadZoneRequirement(const Node& item) {
        using namespace Data::ZoneUnlock;
        // Each item is a map with one entry, such as {TotalOwnedCarCount: 3}: the key picks the
        // class of the requirement and the value fills it.
        if (item.Entries().size() != 1)
            item.Fail("a requirement is one kind and its value");
        const Node& value = item.Entries().front();
        const std::string& kind = value.Key();
        if (kind == "OwnSpecificCar") {
            const auto requirement = MakeData<OwnSpecificCarRequirement>();
            requirement->CarId = value.As<CarType>();
            return requirement;
        }
        if (kind == "TotalOwnedCarCount")
            return Count<TotalOwnedCarCountRequirement>(value);
        if (kind == "TotalOwnedLightWeightCarCount")
            return Count<TotalOwnedLightWeightCarCountRequirement>(value);
        if (kind == "TotalOwnedClassicCarCount")
            return Count<TotalOwnedClassicCarCountRequirement>(value);
        if (kind == "TotalOwnedSportCarCount")
            return Count<TotalOwnedSportCarCountRequirement>(value);
        if (kind == "TotalOwnedElectricCarCount")
            return Count<TotalOwnedElectricCarCountRequirement>(value);
        if (kind == "TotalOwnedHyperCarCount")
            return Count<TotalOwnedHyperCarCountRequirement>(value);
        if (kind == "TotalOwnedOffRoadCarCount")
            return Count<TotalOwnedOffRoadCarCountRequirement>(value);
        // Reached when no kind has matched. The function has no return after this, so it depends
        // on Fail ending it.
        value.Fail("is no kind of zone requirement");
    }

    template <class T>
    static std::shared_ptr<T> Count(const Node& value) {
        // The kinds that count cars differ only in their class, so one template serves them all. A
        // count of 0 would demand nothing and is refused.
        const auto requirement = MakeData<T>();
        requirement->Quantity = AtLeast<std::int32_t>(value, 1);
        return requirement;
    }

    // Rewards.

    template <class Tier, class Item>
    std::vector<std::shared_ptr<Tier>> ReadTiers(const Node& tiers, bool timed) {
        // Serves boxes and gachas, whose tier and item classes differ. Each tier draws among its
        // own items: weights 70 and 30 give the thresholds 69 and 99 and a MaxItemProbability of
        // 99.
        std::vector<std::shared_ptr<Tier>> result;
        for (const Node& node : tiers.Items()) {
            node.AllowOnly({"tier", "draws", "items"});
            const auto tier = MakeData<Tier>();
            tier->TierId = node.At("tier").As<TierType>();
            tier->Quantity = AtLeast<std::int32_t>(node.At("draws"), 1);
            std::vector<std::pair<std::shared_ptr<Item>, std::int32_t>> weighted;
            for (const Node& itemNode : node.At("items").Items()) {
                // Has to agree with the Item class: "time" is allowed only where the class has a
                // TimeSeconds to take it.
                if (timed)
                    itemNode.AllowOnly({"item", "quantity", "weight", "time"});
                else
                    itemNode.AllowOnly({"item", "quantity", "weight"});
                const auto item = MakeData<Item>();
                item->Type = itemNode.At("item").As<ItemType>();
                if (item->Type == ItemType::INVALID)
                    itemNode.At("item").Fail("gives nothing");
                item->Quantity = AtLeast<std::int32_t>(itemNode.At("quantity"), 1);
                // Decided at compile time, because the reward items of world boxes have no such
                // member and the assignment would not compile for them. A missing "time" becomes
                // 0.
                if constexpr (requires { item->TimeSeconds; })
                    item->TimeSeconds = itemNode.Get<std::int32_t>("time", 0);
                // Noted whatever the weight is, since a weight is at least 1 and the item can
                // therefore be drawn.
                m_rewards.items.insert(item->Type);
                weighted.emplace_back(item, AtLeast<std::int32_t>(itemNode.At("weight"), 1));
                tier->RewardItems.push_back(item);
            }
            if (weighted.empty())
                node.At("items").Fail("a tier draws from at least one item");
            tier->MaxItemProbability = Accumulate(weighted);
            result.push_back(tier);
        }
        if (result.empty())
            tiers.Fail("a box holds at least one tier");
        return result;
    }

    void ReadBoxes() {
        for (const Node& entry : Table("boxes").Entries()) {
            entry.AllowOnly({"look", "opening", "tiers"});
            const auto box = MakeData<Data::Rewards::FreeRoamBox>();
            box->Id = KeyAs<BoxFreeRoamType>(entry);
            box->VisualId = entry.At("look").As<VisualType>();
            // Compares by the order of VisualType, so the looks of world boxes have to stay next
            // to each other in the enum.
            if (box->VisualId < VisualType::ORANGE_BOX || box->VisualId > VisualType::PURPLE_BOX)
                entry.At("look").Fail("a world box needs a look from ORANGE_BOX to PURPLE_BOX");
            box->TierReward =
                ReadTiers<Data::Rewards::FreeRoamTierReward, Data::Rewards::RewardItem>(entry.At("tiers"), false);
            // The box is only kept for ReadGroup; the data receives it through the copies in the
            // groups. Its opening times go to the data directly.
            m_boxes[box->Id] = box;
            ReadOpeningTimes(box->Id, entry.At("opening"));
        }
    }

    void ReadOpeningTimes(BoxFreeRoamType id, const Node& opening) {
        const auto record = MakeData<Data::Rewards::BoxOpeningTime>();
        record->Id = id;
        for (const Node& entry : opening.Entries()) {
            const auto cycle = MakeData<Data::Rewards::CycleData>();
            cycle->Cycle = KeyAs<std::int32_t>(entry);
            cycle->Timer = AtLeast<std::int32_t>(entry, 0);
            record->Cycles.push_back(cycle);
        }
        // Other cycles may be left out, but not the first: {1: 0, 2: 600} passes and {2: 600}
        // fails. A time of 0 is allowed.
        if (std::ranges::none_of(record->Cycles, [](const auto& cycle) { return cycle->Cycle == 1; }))
            opening.Fail("a world box needs an opening time for cycle 1");
        m_data->BoxOpeningTimes.push_back(record);
    }

    void ReadClusters() {
        for (const Node& clusterNode : Table("clusters").Entries()) {
            const auto cluster = MakeData<Data::Rewards::Cluster>();
            cluster->Id = KeyAs<ClusterType>(clusterNode);
            // A cluster maps group ids to groups, and a group maps box ids to weights, so the ids
            // are read from the keys at each level.
            for (const Node& groupNode : clusterNode.Entries())
                cluster->Groups.push_back(ReadGroup(groupNode));
            m_data->RewardClusters.push_back(cluster);
        }
    }

    std::shared_ptr<Data::Rewards::Group> ReadGroup(const Node& node) {
        node.AllowOnly({"quantity", "cooldown", "points", "retired", "boxes"});
        const auto group = MakeData<Data::Rewards::Group>();
        group->Id = KeyAs<GroupType>(node);
        group->Quantity = AtLeast<std::int32_t>(node.At("quantity"), 1);
        group->CooldownSeconds = AtLeast<std::int32_t>(node.At("cooldown"), 0);
        group->SpawnPoints = node.At("points").As<std::vector<std::int32_t>>();
        group->DeprecatedSpawnPoints = node.Get<std::vector<std::int32_t>>("retired", {});
        // The quantity is at least 1 by now, so the cast cannot turn a negative number into a huge
        // one. The check also refuses a group without points.
        if (static_cast<std::size_t>(group->Quantity) > group->SpawnPoints.size())
            node.At("quantity").Fail("is more boxes than the group has points");
        std::vector<std::pair<std::shared_ptr<Data::Rewards::FreeRoamBox>, std::int32_t>> weighted;
        for (const Node& entry : node.At("boxes").Entries()) {
            // Finds only boxes that ReadBoxes has kept, so a group cannot name one that the table
            // of boxes lacks.
            const auto defined = m_boxes.find(KeyAs<BoxFreeRoamType>(entry));
            if (defined == m_boxes.end())
                entry.Fail("is no box of the table of boxes");
            // Each group draws against thresholds of its own, so it holds a copy of the box.
            auto box = MakeData<Data::Rewards::FreeRoamBox>();
            box->Id = defined->second->Id;
            box->VisualId = defined->second->VisualId;
            // Id, look and tiers come from the shared definition. Probability is set by Accumulate
            // below, and on a shared object the group read last would overwrite the thresholds of
            // the others.
            box->TierReward = defined->second->TierReward;
            weighted.emplace_back(box, AtLeast<std::int32_t>(entry, 1));
            group->Boxes.push_back(box);
        }
        if (weighted.empty())
            node.At("boxes").Fail("a group spawns at least one kind of box");
        group->MaxBoxProbability = Accumulate(weighted);
        return group;
    }

    void ReadGachas() {
        for (const Node& entry : Table("gachas").Entries()) {
            entry.AllowOnly({"look", "price", "timer", "preview", "tiers"});
            const auto gacha = MakeData<Data::Gachas::GachaBox>();
            gacha->Id = KeyAs<BoxGachaType>(entry);
            gacha->VisualId = entry.At("look").As<VisualType>();
            const Node& price = entry.At("price");
            // The price is a map with one entry, such as {SOFT_CURRENCY: 500}: its key is the
            // currency and its value the amount.
            if (price.Entries().size() != 1)
                price.Fail("a gacha has one price");
            gacha->CurrencyType = KeyAs<ItemType>(price.Entries().front());
            if (gacha->CurrencyType != ItemType::SOFT_CURRENCY && gacha->CurrencyType != ItemType::HARD_CURRENCY)
                price.Entries().front().Fail("a gacha is paid in soft or hard currency");
            gacha->Price = AtLeast<std::uint32_t>(price.Entries().front(), 1);
            gacha->TimerSeconds = AtLeast<std::int32_t>(entry.At("timer"), 0);
            gacha->Types = entry.At("preview").As<std::vector<ItemType>>();
            gacha->TierReward =
                ReadTiers<Data::Gachas::GachaTierReward, Data::Gachas::RewardItem>(entry.At("tiers"), true);
            m_data->GachaBoxes.push_back(gacha);
        }
    }

    // Timers and the store.

    void ReadTimers() {
        // Empty until the first entry has been read, so that any time may come first.
        std::optional<std::int32_t> longer;
        const Node& skipPrices = Table("skip prices");
        for (const Node& entry : skipPrices.Entries()) {
            const auto seconds = KeyAs<std::int32_t>(entry);
            if (longer && seconds >= *longer)
                entry.Fail("skip prices run from the longest pending time down");
            longer = seconds;
            m_data->Time2HardCurrencyConversions[seconds] = AtLeast<std::uint32_t>(entry, 1);
        }
        // An empty table fails here too, since an empty optional differs from 0. The times 3600,
        // 600, 0 pass; 3600, 600 stops short and fails. A negative time cannot pass either,
        // because the times after it would have to be lower still and never end at 0.
        if (longer != 0)
            skipPrices.Fail("skip prices end at 0 seconds, so that every pending time has one");

        std::optional<std::int32_t> shorter;
        const Node& videoSkips = Table("video skips");
        for (const Node& entry : videoSkips.Entries()) {
            const auto record = MakeData<Data::Rewards::VideoAdsSkipTimer>();
            record->PendingSeconds = KeyAs<std::int32_t>(entry);
            // Runs the opposite way to the skip prices: 0, 600, 3600 passes, while an equal or
            // shorter time after a longer one fails. Only the first entry needs the test against
            // 0, as the others lie above it.
            if (record->PendingSeconds < 0 || (shorter && record->PendingSeconds <= *shorter))
                entry.Fail("video skips run from the shortest pending time up");
            shorter = record->PendingSeconds;
            record->ViewAdWillSkipSeconds = AtLeast<std::int32_t>(entry, 1);
            m_data->VideoAdsSkipTimers.push_back(record);
        }
        if (!shorter)
            videoSkips.Fail("a video needs something to skip, also for a wait that is over");

        // A limit of 0 is allowed, but the cooldown has to be at least 1.
        m_data->MaxDailyVideoLimit = AtLeast<std::int32_t>(Table("daily videos"), 0);
        m_data->MaxDailyVideoLimitCooldownTimer = AtLeast<std::int32_t>(Table("daily video cooldown"), 1);
    }

    void ReadPacks() {
        for (const Node& entry : Table("hard packs").Entries()) {
            entry.AllowOnly({"amount", "order"});
            const auto pack = MakeData<Data::Store::StoreHardCurrencyItem>();
            ReadPack(*pack, entry);
            m_data->HardCurrencyPacks[static_cast<int>(KeyAs<PackHardCurrencyType>(entry))] = pack;
        }
        for (const Node& entry : Table("soft packs").Entries()) {
            entry.AllowOnly({"amount", "order", "hard price"});
            const auto pack = MakeData<Data::Store::StoreSoftCurrencyItem>();
            ReadPack(*pack, entry);
            pack->HardCurrencyPrice = AtLeast<std::uint32_t>(entry.At("hard price"), 1);
            m_data->SoftCurrencyPacks[static_cast<int>(KeyAs<PackSoftCurrencyType>(entry))] = pack;
        }
        // Must follow the loops above, because each recommended pack is looked up among the packs
        // they have stored.
        m_data->HardCurrencyRecommendedPacks = ReadRecommended<Data::Store::RecommendedHardCurrencyPack>(
            Table("hard recommended"), m_data->HardCurrencyPacks);
        m_data->SoftCurrencyRecommendedPacks = ReadRecommended<Data::Store::RecommendedSoftCurrencyPack>(
            Table("soft recommended"), m_data->SoftCurrencyPacks);
    }

    // Fills what both kinds of pack have in common through their base class; the hard price of a
    // soft pack is read by the caller.
    static void ReadPack(Data::Store::StoreCurrencyItem& pack, const Node& entry) {
        pack.Amount = AtLeast<std::uint32_t>(entry.At("amount"), 1);
        pack.Order = entry.At("order").As<std::int32_t>();
    }

    /// Ranges of shortfall that follow on from each other from 0 to the largest amount; the last has no end.
    template <class Record, class Packs>
    static std::vector<std::shared_ptr<Record>> ReadRecommended(const Node& table, const Packs& packs) {
        std::vector<std::shared_ptr<Record>> result;
        // The end of the last range and the required start of the next. Ranges 0 to 100, 100 to
        // 500 and from 500 on pass. A second range from 90 would cover 90 to 100 twice, and one
        // from 110 would leave a gap.
        std::uint32_t covered = 0;
        bool open = false;
        for (const Node& node : table.Items()) {
            node.AllowOnly({"from", "to", "packs"});
            if (open)
                node.Fail("the range before has no end");
            const auto record = MakeData<Record>();
            record->MinAmount = node.At("from").As<std::uint32_t>();
            if (record->MinAmount != covered)
                node.At("from").Fail(fmt::format("leaves a shortfall of {} uncovered or covered twice", covered));
            const Node* to = node.Find("to");
            // Only the last range may leave out "to"; it then reaches to the largest amount that
            // the type can hold.
            record->MaxAmount = to ? to->As<std::uint32_t>() : std::numeric_limits<std::uint32_t>::max();
            if (record->MaxAmount <= record->MinAmount)
                node.Fail("the range is empty");
            open = !to;
            covered = record->MaxAmount;
            const Node& named = node.At("packs");
            // Checked before the two items are taken by index below.
            if (named.Items().size() != 2)
                named.Fail("offers two packs");
            record->Pack1 = named.Items()[0].template As<decltype(record->Pack1)>();
            record->Pack2 = named.Items()[1].template As<decltype(record->Pack2)>();
            for (const Node& pack : named.Items())
                if (!packs.ContainsKey(static_cast<int>(pack.template As<decltype(record->Pack1)>())))
                    pack.Fail("is no pack of the store");
            result.push_back(record);
        }
        // Also refuses an empty table, for which `open` was never set.
        if (!open)
            table.Fail("the last range has no end, so that every shortfall has packs");
        return result;
    }

    // Refers to the caller's node, which has to outlive the reader.
    const Node& m_tables;
    std::shared_ptr<ZEPHONTweaksData> m_data;
    std::map<BoxFreeRoamType, std::shared_ptr<Data::Rewards::FreeRoamBox>> m_boxes;
    std::map<CarType, ItemType> m_blueprints;
    Rewards m_rewards;
};

/// The data classes and the serializers are services of a running game, which the bake otherwise has none of: it
/// gets one of its own while it writes, which no other job uses.
class DataWorld {
public:
    // The lock is declared before the runtime, so it is taken first and released last: no second
    // runtime can begin while this one is being built, used or taken down.
    DataWorld() : m_lock(Mutex()), m_runtime(Engine::Clock::Virtual(), 0) {
        // The registry is built once, under the lock, and kept for later worlds. The two factories
        // are registered again each time, since each world has a new runtime.
        static const auto types = [] {
            auto registry = std::make_unique<Engine::TypeRegistry>();
            RozuVeviviv::RegisterSaveClasses(*registry);
            RegisterBalanceClasses(*registry);
            return registry;
        }();
        RozuVeviviv::DataContainerFactory::RegisterAll(*types);
        RozuVeviviv::DataSerializerFactory::RegisterAll();
    }

private:
    // One mutex for the whole process, made on first use.
    static std::mutex& Mutex() {
        static std::mutex mutex;
        return mutex;
    }

    std::lock_guard<std::mutex> m_lock;
    Engine::Runtime m_runtime;
};

void GenerateBalance(Job& job) {
    const Node parameters = job.Parameters();
    parameters.AllowOnly({"tables", "output"});
    // How the tables are divided among documents makes no difference: the reader sees one map with
    // all their entries.
    Node tables = Node::Map();
    for (const Node& path : parameters.At("tables").Items()) {
        const Node document = job.ReadDocument(path.Text());
        for (const Node& entry : document.Entries()) {
            // Without this check two entries with the same key would stand side by side, and one
            // of them would be ignored silently.
            if (tables.Has(entry.Key()))
                entry.Fail("is set in another table too");
            tables.Children().push_back(entry);
        }
    }
    // Begun only after the documents have been read, so other jobs are not held up by that. It
    // needs a name: a temporary would end the runtime and release the lock before the next line.
    const DataWorld world;
    job.Write(parameters.At("output").Text() + ".bytes", WriteBalanceData(*ReadBalanceTables(tables)));
}

}  // namespace

std::shared_ptr<ZEPHONTweaksData> ReadBalanceTables(const Node& tables) {
    return TableReader(tables).Read();
}

Engine::Bytes WriteBalanceData(ZEPHONTweaksData& data) {
    using namespace RozuVeviviv;
    // Shared with the writer, which receives it as a parameter, so that the bytes can be taken
    // from it once the writer has closed.
    const auto stream = std::make_shared<MemoryStream>();
    const auto writer = DataSerializerFactory::CreateWriter("BinaryStream", {{"stream", stream}});
    writer->CreateContext(TweaksData::CONTEXT);
    // Serialize reports failure by its result. It becomes an exception here, so that incomplete
    // data is never returned.
    if (!DataContainerFactory::Serialize(*writer, TweaksData::CONTEXT, TweaksData::SERIALIZATION_ROOT_NAME, data))
        throw std::runtime_error("the balance data cannot be written: " + writer->Failure());
    // Close returns an iterator, which is run to its end before the content is taken.
    ConsumeIterator(writer->Close());
    return stream->Content();
}

void AddBalance(Baker& baker) {
    baker.AddGenerator("balance", GenerateBalance, Baker::Uses::GameCode);
    baker.AddCheck(CheckRewardsAndStore);
}

}  // namespace Bake
