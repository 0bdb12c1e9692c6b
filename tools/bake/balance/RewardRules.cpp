/*
 * Walks the loaded assets, picks out the reward and store configurations by their dynamic type and
 * checks each against its own rules. A broken rule goes to FailAt, which throws, so the first
 * fault ends the walk. The assets supply the values, while the baked documents serve only to place
 * the fault in its source.
 */
#include "tools/bake/balance/RewardRules.h"

#include "engine/content/Content.h"
#include "game/progression/rewards/RewardBackendAddon.h"
#include "game/progression/store/ZEPHONStoreItems.h"
#include "services/purchases/RevenueInAppBackendAddon.h"
#include "tools/bake/pipeline/MemorySource.h"

#include <fmt/format.h>

namespace Bake {

using QOR::ZEPHON::Gameplay::Revenue::StarterPackInAppPurchaseItem;
using RozuVeviviv::RewardBackendAddonConfig;

namespace {

/// At the key of the asset's document when it is written there, else at the document, else at the path alone.
[[noreturn]] void FailAt(const MemorySource& baked, const std::string& path, std::string_view key,
                         std::string_view cause) {
    if (const auto document = baked.documents.find(path); document != baked.documents.end()) {
        // Only a map has keys to look up; a document of another kind is blamed as a whole.
        if (const Engine::Node* field = document->second.IsMap() ? document->second.Find(key) : nullptr)
            field->Fail(cause);
        document->second.Fail(cause);
    }
    throw Engine::ContentError(fmt::format("{}: {}", path, cause));
}

void CheckRewards(const std::string& path, const RewardBackendAddonConfig& rewards, const MemorySource& baked) {
    if (rewards.AvailableUnlockSlots != 1)
        FailAt(baked, path, "AvailableUnlockSlots", "one box counts down at a time: AvailableUnlockSlots is 1");
    // With 4 queue slots the limit must be 4 too; both 3 and 5 are refused.
    if (rewards.MaxAllowedQueueAndUnlocks != rewards.AvailableQueueSlots)
        FailAt(
            baked, path, "MaxAllowedQueueAndUnlocks",
            fmt::format("the player holds as many boxes as the inventory has slots, {}", rewards.AvailableQueueSlots));
}

void CheckStore(const std::string& path, const RozuVeviviv::RevenueInAppBackendAddonConfig& store,
                const MemorySource& baked) {
    // A store without a catalogue has no products to check and passes.
    if (!store.InAppPurchaseCatalog)
        return;
    // The class of the product decides, not its name. A null entry fails the cast, so it is
    // skipped before its ProductType is read. The fault is placed at the store's catalogue key,
    // with the product named in the text.
    for (const auto& product : store.InAppPurchaseCatalog->Products)
        if (dynamic_cast<const StarterPackInAppPurchaseItem*>(product.get()) &&
            product->ProductType != RozuVeviviv::StoreProductType::NonConsumable)
            FailAt(baked, path, "InAppPurchaseCatalog",
                   fmt::format("the starter bundle {} is bought once: its ProductType is NonConsumable",
                               product->ProductName));
}

}  // namespace

void CheckRewardsAndStore(Engine::Content& content, const MemorySource& baked) {
    for (const auto& [path, asset] : content.Loaded()) {
        if (const auto* rewards = dynamic_cast<const RewardBackendAddonConfig*>(asset.get()))
            CheckRewards(path, *rewards, baked);
        if (const auto* store = dynamic_cast<const RozuVeviviv::RevenueInAppBackendAddonConfig*>(asset.get()))
            CheckStore(path, *store, baked);
    }
}

}  // namespace Bake
