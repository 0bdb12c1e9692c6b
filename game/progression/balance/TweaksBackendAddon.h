#pragma once

#include "core/addons/AddonData.h"
#include "core/addons/StartWhenGameAppIsReady.h"
#include "core/save/DataClass.h"
#include "core/util/Waits.h"
#include "engine/content/Asset.h"

namespace RozuVeviviv {

class MemoryStream;

/// The root of the balance data: every tunable number of a game, read once at start-up. A game derives its tables
/// from it and names its class in `TweaksBackendAddonConfig::TweaksDataClassName`.
class TweaksData : public DataContainer {
public:
    static constexpr char CONTEXT[] = "TweaksData";
    static constexpr char SERIALIZATION_ROOT_NAME[] = "-[root]-";

    /// The price of skipping `pendingSeconds` of a wait that took `initialTotalSeconds` and cost `initialQuantity`.
    virtual std::uint32_t Time2HardCurrencyConversion(std::uint32_t initialQuantity, std::int32_t initialTotalSeconds,
                                                      std::int32_t pendingSeconds);
    virtual std::uint32_t Time2SoftCurrencyConversion(std::uint32_t initialQuantity, std::int32_t initialTotalSeconds,
                                                      std::int32_t pendingSeconds);
    /// How many of `pendingSeconds` one rewarded video takes away.
    virtual std::int32_t GetVideoAdsSkipSeconds(std::int32_t pendingSeconds) = 0;

    /// The whole quantity while at least the whole time is pending, and 1 as soon as less is. The ratio is an integer
    /// division, so nothing in between is ever charged.
    static std::uint32_t ComputeLinearCostDiscount(std::uint32_t initialQuantity, std::int32_t initialTotalSeconds,
                                                   std::int32_t pendingSeconds);

    static void DeclareData(DataClass<TweaksData>& saved) { saved.Extends<DataContainer>("Tweaks Data", 0, 0); }

protected:
    TweaksData() = default;
};

/// What the balance add-on keeps for the installation.
class TweaksBackendAddonData : public AddonData {
public:
    std::int32_t UserSegmentationGroup = -1;

    static void DeclareData(DataClass<TweaksBackendAddonData>& saved);
};

class TweaksBackendAddonConfig;

/// Reads the balance data on a worker thread once the application starts, and announces it with the configuration's
/// `OnTweaksLoadedEvent`. It counts as initialised at once, so that start-up goes on while the data is read; the game
/// manager waits for the event. Data that cannot be read is logged and ends the game, as nothing could be priced.
class TweaksBackendAddon : public BackendAddon {
public:
    static constexpr char ADDON_TOKEN[] = "Tweaks";

    explicit TweaksBackendAddon(std::shared_ptr<BackendAddonConfig> config);

    std::string AddonName() const override { return ADDON_TOKEN; }
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<TweaksBackendAddonData>(); }
    TweaksBackendAddonConfig& Config() const;

    /// Null until loaded, and after a failure.
    const std::shared_ptr<TweaksData>& Data() const { return m_data; }
    template <class T>
    std::shared_ptr<T> DataAs() const {
        return std::dynamic_pointer_cast<T>(m_data);
    }
    /// Why the data could not be read; empty while loading and once loaded.
    const std::string& FailureReason() const { return m_failureReason; }

    /// Reads `stream` on a worker thread; the task ends when the thread has.
    Engine::Task Deserialize(std::string name, std::shared_ptr<MemoryStream> stream);

protected:
    Engine::Task InitializeImpl(GameApp& theApp) override;
    void DeinitializedImpl() override;

private:
    Engine::Task LoadTweaksData();
    /// On the worker thread.
    void Read(std::shared_ptr<MemoryStream> stream);
    void Fail(std::string reason);

    std::shared_ptr<TweaksData> m_data;
    std::string m_failureReason;
    Engine::TaskHandle m_loading;
};

class TweaksBackendAddonConfig : public ConfigOf<TweaksBackendAddon, BackendAddonConfig> {
public:
    Engine::Event<> OnTweaksLoadedEvent;  ///< Once, on the main thread.
    std::string SerializerName = "BinaryStream";
    std::string InputFileDataClassName = "InputFileData";
    std::string TweaksDataClassName = "TweaksData";
    bool IsCompressed = false;  ///< The data is a zip archive with an entry "data".
    std::int32_t CompressionLevel = 3;
    /// The archive's password; empty for none. A setting, never logged.
    std::string CompressionPassword;
    std::shared_ptr<Engine::DataFile> TweaksData;

    std::string AddonName() const override { return TweaksBackendAddon::ADDON_TOKEN; }
    int Ring() const override { return 1; }

    ENGINE_CLASS(TweaksBackendAddonConfig, BackendAddonConfig, OnTweaksLoadedEvent, SerializerName,
                 InputFileDataClassName, TweaksDataClassName, IsCompressed, CompressionLevel, CompressionPassword,
                 TweaksData)
};

/// Relays the loaded event to listeners wired in a scene.
class TweaksBackendAddonProxy : public BackendAddonProxy<TweaksBackendAddon> {
public:
    Engine::Event<> OnTweaksLoadedEvent;

    void HandleDestroyed() override;

    ENGINE_CLASS(TweaksBackendAddonProxy, StartWhenGameAppIsReady, OnTweaksLoadedEvent)

protected:
    void StartImpl() override;

private:
    void OnTweaksLoaded() { OnTweaksLoadedEvent.Raise(); }
};

}  // namespace RozuVeviviv
