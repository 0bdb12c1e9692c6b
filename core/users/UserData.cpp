/*
 * Builds, checks and edits a player's saved record. Add-on types go into one shared list, and a
 * user that is made or read gets a part for each type in it, so a type has to be registered before
 * the users that need it. After a read, the base class fills in absent parts before the user's own
 * fields are checked. Adding and deleting slots is announced through the application's events, if
 * there is an application.
 */
#include "core/users/UserData.h"

#include "core/app/GameApp.h"
#include "core/util/Extensions.h"

namespace RozuVeviviv {
namespace {

struct AddonUserDataRegistry {
    std::vector<PlugableUserData::AddonUserDataType> m_registeredUserDataAddonsTypes;
};

auto& RegisteredTypes() {
    return Engine::Service<AddonUserDataRegistry>().m_registeredUserDataAddonsTypes;
}

void AnnounceDeletedSlot(bool success, const ShortGuid& slotId) {
    if (const auto app = GameApp::ValidInstance())
        app->OnDelSlotEvent.Raise(success, slotId);
}

}  // namespace

void PlugableUserData::DeclareData(DataClass<PlugableUserData>& saved) {
    saved.Extends<DataContainer>("PLUGABLEUSER", 0, 0);
    saved.Child("addons", &PlugableUserData::m_userDataAddons).PreferBase64();
}

// Registering a type twice leaves two entries, but `AddAddon` finds the part in place the second
// time and makes no other.
void PlugableUserData::RegisterAddonUserData(AddonUserDataType type) {
    RegisteredTypes().push_back(type);
}

void PlugableUserData::RegisterAllAddons() {
    for (const AddonUserDataType& type : RegisteredTypes())
        AddAddon(type);
}

// The key comes from the class name, so renaming a class separates it from parts already saved. A
// part that exists is kept, which protects data just read; a null one is replaced.
void PlugableUserData::AddAddon(const AddonUserDataType& type) {
    auto& part = m_userDataAddons[StringExtensions::Without(Engine::ShortClassName(type.type), "AddonUserData")];
    if (!part)
        part = type.create();
}

bool PlugableUserData::DeserializeLegacy() {
    return std::ranges::all_of(m_userDataAddons.Values(), &AddonUserData::DeserializeLegacy);
}

bool PlugableUserData::DeserializeCustom(DataSerializerReader&, std::uint32_t, const std::string&) {
    // The save may be older than some of the add-ons.
    RegisterAllAddons();
    // Null entries of registered types have just been refilled, so one that is still null has no
    // registered type or could not be created. Either fails the load.
    return std::ranges::all_of(m_userDataAddons, [](const auto& part) { return part.second != nullptr; });
}

void UserData::DeclareData(DataClass<UserData>& saved) {
    saved.Extends<PlugableUserData>("USER", 0, 0);
    saved.Value("userId", &UserData::Id);
    saved.Value("name", &UserData::Name, "Player Name");
    saved.Value("slot_current", &UserData::CurrentSlotId);
    saved.Child("slots", &UserData::m_saveSlots).PreferBase64().PreferCompression().PreferCryptography();
    saved.Child("Wallet", &UserData::Wallet);
}

void UserData::DefaultPostInitWithPropertiesCustom() {
    PlugableUserData::DefaultPostInitWithPropertiesCustom();
    Id = ShortGuid::NewGuid();
}

bool UserData::DeserializeCustom(DataSerializerReader& reader, std::uint32_t dataVersion, const std::string& context) {
    if (!PlugableUserData::DeserializeCustom(reader, dataVersion, context) || Id.Value().empty() || Name.empty())
        return false;
    // No checksum covers these. Taken as they are, one damaged byte would break the game at every start.
    const bool hasLostItsSlot = !m_saveSlots.IsEmpty() && CurrentSlotId.Value() != ShortGuid::Empty().Value() &&
                                !m_saveSlots.ValueOr(CurrentSlotId);
    // A record without slots passes, and so does one whose current slot is `ShortGuid::Empty()`,
    // which is what `DelSlot` leaves behind. An identifier that leads to no slot is refused, since
    // `GetCurrentSlot` would throw on it.
    if (!Wallet || hasLostItsSlot)
        return false;
    IsNew = false;
    return true;
}

void UserData::AddSlot(ShortGuid slotId) {
    if (ShortGuid::IsNullOrEmpty(slotId))
        slotId = ShortGuid::NewGuid();
    if (CurrentSlotId.Value().empty())
        CurrentSlotId = slotId;

    const std::shared_ptr<DataContainer> slot = CreateSaveSlot();
    if (slot)
        m_saveSlots.Add(slotId, slot);
    // Raised even when no slot could be made; receivers then get null.
    if (const auto app = GameApp::ValidInstance())
        app->OnNewSlotEvent.Raise(slot);
}

// The identifier is taken by value: a caller may pass `CurrentSlotId` itself, which is overwritten
// before the event reports it.
void UserData::DelSlot(ShortGuid slotId) {
    const bool removed = m_saveSlots.Remove(slotId);
    if (removed && slotId == CurrentSlotId)
        CurrentSlotId = ShortGuid::Empty();
    AnnounceDeletedSlot(removed, slotId);
}

void UserData::ClearSlots() {
    // Unlike in `DelSlot`, the events come first, while the slots and the current identifier are
    // still in place.
    for (const ShortGuid& slotId : m_saveSlots.Keys())
        AnnounceDeletedSlot(true, slotId);
    CurrentSlotId = ShortGuid::Empty();
    m_saveSlots.Clear();
}

bool UserData::PayWithCurrency(const std::string& name, std::uint32_t amount) {
    return Wallet && Wallet->SpendOfCurrency(name, amount);
}

}  // namespace RozuVeviviv
