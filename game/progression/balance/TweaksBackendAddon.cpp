/*
 * Reads the balance data from the configured asset and holds it for the rest of the game, or ends
 * the game with a logged reason. Initialising starts LoadTweaksData as a task of its own; it
 * unpacks the bytes if they are compressed and passes them as a stream to Deserialize, which
 * parses them on a worker thread. A successful read fills m_data and then raises the loaded event,
 * while a detected failure goes through Fail and leaves m_data null. The proxy passes that event
 * on from its start until it is destroyed. The default prices for skipping a wait are computed
 * here too.
 */
#include "game/progression/balance/TweaksBackendAddon.h"

#include "game/progression/analytics/AnalyticsLookups.h"

#include "core/app/ClassRegistry.h"
#include "core/export/ZipArchive.h"
#include "core/save/DataContainerFactory.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "core/save/serializer/MemoryStream.h"
#include "core/util/Logger.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Runtime.h"

namespace RozuVeviviv {

std::uint32_t TweaksData::Time2HardCurrencyConversion(std::uint32_t initialQuantity, std::int32_t initialTotalSeconds,
                                                      std::int32_t pendingSeconds) {
    return ComputeLinearCostDiscount(initialQuantity, initialTotalSeconds, pendingSeconds);
}

// ZEPHONTweaksData replaces the hard-currency conversion with a table but not this one, so
// soft-currency prices there still follow the linear rule.
std::uint32_t TweaksData::Time2SoftCurrencyConversion(std::uint32_t initialQuantity, std::int32_t initialTotalSeconds,
                                                      std::int32_t pendingSeconds) {
    return ComputeLinearCostDiscount(initialQuantity, initialTotalSeconds, pendingSeconds);
}

std::uint32_t TweaksData::ComputeLinearCostDiscount(std::uint32_t initialQuantity, std::int32_t initialTotalSeconds,
                                                    std::int32_t pendingSeconds) {
    // A wait of no length has nothing left to discount, and a division by it would end the game.
    if (initialTotalSeconds == 0)
        return 1;
    // In 64 bits, where even the smallest pending time divided by -1 fits.
    const std::int64_t ratio = static_cast<std::int64_t>(pendingSeconds) / initialTotalSeconds;
    // The product cannot overflow: a 32-bit quantity times a ratio of at most 2^31 stays below
    // 2^63.
    const std::int64_t product = static_cast<std::int64_t>(initialQuantity) * ratio;
    // Catches a ratio of 0, a negative ratio and a quantity of 0. For a quantity of 50 and 1800 of
    // 3600 seconds pending, the ratio is 0 and the price 1.
    if (product < 1)
        return 1;
    // More time pending than the wait had must not raise the price: 7200 of 3600 seconds gives a
    // ratio of 2 and a product of 100, cut back to 50. The cap also keeps the cast below lossless.
    if (product > static_cast<std::int64_t>(initialQuantity))
        return initialQuantity;
    return static_cast<std::uint32_t>(product);
}

void TweaksBackendAddonData::DeclareData(DataClass<TweaksBackendAddonData>& saved) {
    saved.Extends<AddonData>("Tweaks Addon Data", 0, 1);
    saved.Value("User Segmentation Group", &TweaksBackendAddonData::UserSegmentationGroup, -1).AddedIn(1);
}

TweaksBackendAddon::TweaksBackendAddon(std::shared_ptr<BackendAddonConfig> config) : BackendAddon(std::move(config)) {
    QOR::ZEPHON::AnswerTweaksLookup();
}

TweaksBackendAddonConfig& TweaksBackendAddon::Config() const {
    return GetAddonConfig<TweaksBackendAddonConfig>();
}

Engine::Task TweaksBackendAddon::InitializeImpl(GameApp& theApp) {
    co_await Engine::NextFrame{};
    if (m_data)
        co_return;
    m_failureReason.clear();
    // Not awaited, so initialising ends while the data is still being read. The handle is kept for
    // DeinitializedImpl to stop the load.
    m_loading = theApp.StartTask(LoadTweaksData());
    SetInitialized(true);
}

void TweaksBackendAddon::DeinitializedImpl() {
    // Stopped before the data is dropped, as a load still running could fill m_data again
    // afterwards.
    m_loading.Stop();
    m_data = nullptr;
}

Engine::Task TweaksBackendAddon::LoadTweaksData() {
    co_await Engine::NextFrame{};
    const TweaksBackendAddonConfig& config = Config();
    if (!config.TweaksData) {
        Fail("the configuration names no balance data");
        co_return;
    }
    if (config.IsCompressed) {
        std::shared_ptr<MemoryStream> stream;
        // Unpacking runs within this task, before Deserialize starts its thread; an exception from
        // it becomes the failure reason.
        try {
            const auto bytes = config.TweaksData->Data();
            ZipReader archive(Engine::Bytes(bytes.begin(), bytes.end()), config.CompressionPassword);
            stream = std::make_shared<MemoryStream>(archive.Read("data"));
        } catch (const std::exception& error) {
            Fail(std::string("its archive cannot be unpacked: ") + error.what());
            co_return;
        }
        co_await Deserialize("LoadTweaksData (Compressed)", std::move(stream));
    } else {
        co_await Deserialize("LoadTweaksData (Uncompressed)",
                             std::make_shared<MemoryStream>(Engine::ByteView(config.TweaksData->Data())));
    }
    // Deserialize reports failure only by leaving m_data null, so this check keeps the event for a
    // successful read. Calling Deserialize directly raises no event.
    if (m_data)
        Config().OnTweaksLoadedEvent.Raise();
}

Engine::Task TweaksBackendAddon::Deserialize(std::string name, std::shared_ptr<MemoryStream> stream) {
    std::shared_ptr<TweaksData> target;
    try {
        // The object is made from the configured class name before the thread starts, so a bad
        // name fails without one.
        target = ClassRegistry::CreateByName<TweaksData>(Config().TweaksDataClassName);
    } catch (const std::exception& error) {
        Fail(error.what());
        co_return;
    }
    if (!target) {
        Fail(fmt::format("{} is no balance data class", Config().TweaksDataClassName));
        co_return;
    }

    // The worker writes only its own result; it is taken over here once the thread has ended.
    struct Result {
        std::shared_ptr<TweaksData> data;
        std::string failure;
    };
    // Captured by value as a shared pointer, so the worker's result does not depend on this
    // coroutine's frame.
    const auto result = std::make_shared<Result>();
    // Copied here so that the worker need not touch the configuration.
    const std::string serializerName = Config().SerializerName;
    Wait4Thread worker(name, [result, stream, target, serializerName]() mutable {
        const auto reader = DataSerializerFactory::CreateReader(serializerName, {{"stream", stream}});
        reader->CreateContext(TweaksData::CONTEXT);
        const bool wasRead = DataContainerFactory::Deserialize(*reader, TweaksData::CONTEXT,
                                                               TweaksData::SERIALIZATION_ROOT_NAME, target);
        ConsumeIterator(reader->Close());
        if (wasRead && target)
            result->data = std::move(target);
        else
            result->failure = reader->Failure().empty() ? "it holds no balance data" : reader->Failure();
    });
    co_await worker;
    // The thread's own error comes first: a worker that stopped early may have set neither the
    // data nor a failure text.
    if (!worker.ErrorMessage().empty())
        Fail(worker.ErrorMessage());
    else if (!result->data)
        Fail(result->failure);
    else
        m_data = std::move(result->data);
}

void TweaksBackendAddon::Fail(std::string reason) {
    m_data = nullptr;
    m_failureReason = std::move(reason);
    Logger::LogError("The balance data cannot be read: {0}", m_failureReason);
    // Without prices nothing in the game works, and waiting would only show the loading screen for ever.
    Engine::Log::Error("ZEPHON cannot start: the balance data cannot be read (" + m_failureReason + ")");
    // The exit code of 1 marks the end as a failure. Without a runtime the reason is only logged
    // and kept for FailureReason.
    if (Engine::Runtime::Exists())
        Engine::Runtime::Current().RequestQuit(1);
}

void TweaksBackendAddonProxy::StartImpl() {
    BackendAddonProxy::StartImpl();
    if (m_theBackendAddon)
        m_theBackendAddon->Config().OnTweaksLoadedEvent.AddListener(this, &TweaksBackendAddonProxy::OnTweaksLoaded);
}

void TweaksBackendAddonProxy::HandleDestroyed() {
    // The configuration is reached only while the application still exists, since at shutdown it
    // may go before the proxy. Removing the listener keeps the event from calling a destroyed
    // object.
    if (m_theBackendAddon && GameApp::IsInstanceValid())
        m_theBackendAddon->Config().OnTweaksLoadedEvent.RemoveListeners(this);
    BackendAddonProxy::HandleDestroyed();
}

}  // namespace RozuVeviviv
