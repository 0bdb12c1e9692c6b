#pragma once

#include "core/addons/AddonData.h"
#include "core/users/UserWallet.h"
#include "core/util/ShortGuid.h"

namespace RozuVeviviv {

/// The part of a user that belongs to the add-ons: one `AddonUserData` for each that asked for one.
class PlugableUserData : public DataContainer {
public:
    struct AddonUserDataType {
        const std::type_info& type;
        std::shared_ptr<AddonUserData> (*create)();
    };

    /// Gives every user made or read from now on a `T`. An add-on calls it from its constructor.
    template <class T>
    static void RegisterAddonUserData() {
        static_assert(std::derived_from<T, AddonUserData>,
                      "[PlugableUserData] - RegisterAddonUserData: Can´t register this class as a User Data Addon");
        RegisterAddonUserData({typeid(T), []() -> std::shared_ptr<AddonUserData> { return MakeData<T>(); }});
    }
    static void RegisterAddonUserData(AddonUserDataType type);

    /// The part kept under an add-on's name; null when there is none or it is no `T`.
    template <class T = AddonUserData>
    std::shared_ptr<T> GetAddonData(std::string_view name) const {
        return std::dynamic_pointer_cast<T>(m_userDataAddons.ValueOr(std::string(name)));
    }
    std::vector<std::string> GetAddonList() const { return m_userDataAddons.Keys(); }

    /// Adds the registered parts that are missing.
    void RegisterAllAddons();
    void AddAddon(const AddonUserDataType& type);

    /// Asks each part in turn, and stops at the first that fails.
    virtual bool DeserializeLegacy();

    static void DeclareData(DataClass<PlugableUserData>& saved);
    void DefaultPostInitWithPropertiesCustom() override { RegisterAllAddons(); }
    bool DeserializeCustom(DataSerializerReader& reader, std::uint32_t dataVersion,
                           const std::string& context) override;

protected:
    PlugableUserData() = default;

private:
    Engine::OrderedMap<std::string, std::shared_ptr<AddonUserData>> m_userDataAddons;
};

/// One player's saved game: a wallet, save slots and the add-ons' parts. The game derives its own user from it.
class UserData : public PlugableUserData {
public:
    ShortGuid Id;
    std::string Name;
    ShortGuid CurrentSlotId;
    std::shared_ptr<UserWallet> Wallet;
    bool IsNew = true;  ///< Until the user has been read from a save.

    int NumSlots() const { return m_saveSlots.Count(); }

    /// Null without a current slot, or when it is no `T`.
    template <class T>
    std::shared_ptr<T> GetCurrentSlot() {
        return ShortGuid::IsNullOrEmpty(CurrentSlotId) ? nullptr : GetSlot<T>(CurrentSlotId, false);
    }

    /// Throws when there is no such slot.
    template <class T>
    std::shared_ptr<T> GetSlot(const ShortGuid& slotId, bool setAsCurrent) {
        if (setAsCurrent)
            CurrentSlotId = slotId;
        return std::dynamic_pointer_cast<T>(m_saveSlots.At(slotId));
    }

    /// Without an identifier the slot gets a new one. A user's very first slot becomes the current one.
    void AddSlot(ShortGuid slotId = {});
    void DelSlot(ShortGuid slotId);
    void ClearSlots();

    /// A shortfall raises the wallet's `OnShortOnCurrencyEvent`.
    bool PayWithCurrency(const std::string& name, std::uint32_t amount);

    virtual void PreSave() {}
    /// After every successful load, and when a new game begins.
    virtual void PostLoad() {}
    virtual std::shared_ptr<DataContainer> CreateSaveSlot() = 0;

    static void DeclareData(DataClass<UserData>& saved);
    /// Gives the user its identifier and add-on parts. An override calls this first, then makes the wallet.
    void DefaultPostInitWithPropertiesCustom() override;
    bool DeserializeCustom(DataSerializerReader& reader, std::uint32_t dataVersion,
                           const std::string& context) override;

protected:
    Engine::OrderedMap<ShortGuid, std::shared_ptr<DataContainer>> m_saveSlots;
};

}  // namespace RozuVeviviv
