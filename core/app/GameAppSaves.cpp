#include "core/addons/SerializerBackendAddon.h"
#include "core/app/ClassRegistry.h"
#include "core/app/GameApp.h"
#include "core/app/SaveFile.h"
#include "core/save/DataContainerFactory.h"
#include "core/save/mirror/ConflictResolver.h"
#include "core/save/serializer/DataSerializerFactory.h"
#include "engine/platform/DataFolders.h"

namespace RozuVeviviv {
namespace {

using enum SaveFile::LoadResult;

constexpr double QUEUE_POLL_SECONDS = 0.1;
constexpr double STEP_PAUSE_SECONDS = 0.5;

Engine::Task CloseReader(DataSerializerReader& reader) {
    for (Routine closing = reader.Close(); closing.MoveNext();)
        co_await Engine::NextFrame{};
}

Engine::Task UntilWritten(SaveFile& file) {
    while (file.IsWriting())
        co_await Engine::NextFrame{};
}

}  // namespace

void RequestSaveGame() {
    if (!Engine::Runtime::Exists())
        return;
    // The scenes are taken down before the application, which writes at its end whatever they handed in on the way.
    const auto app = Engine::Runtime::Current().IsQuitting() ? GameApp::Instance() : GameApp::ValidInstance();
    if (app && !app->IsShuttingDown())
        app->RequestSaveGame();
}

void GameApp::ConsumeIterator(Routine provider) {
    RozuVeviviv::ConsumeIterator(std::move(provider), [] { Engine::BackgroundJob::Pause(STEP_PAUSE_SECONDS); });
}

void GameApp::StopListeningForGameStart(const Engine::Tracked* object) {
    OnGameNewEvent.RemoveListeners(object);
    OnGameLoadedEvent.RemoveListeners(object);
}

bool GameApp::CanLoadGame() const {
    // The flag is lost with the application data, and a new game must not then replace a save that is intact.
    const auto data = GetAppData<SaveGameAppData>();
    return (data && data->ShouldHasSave) || m_gameFile->Exists();
}

std::exception_ptr GameApp::GameSaveFailure() const {
    return m_gameFile ? m_gameFile->WriteFailure() : nullptr;
}

void GameApp::RaiseNeed2UpdateApp() {
    m_needsUpdate = true;
    OnNeed2UpdateAppEvent.Raise();
}

std::string GameApp::InstallID() const {
    const auto data = GetAppData<SaveGameAppData>();
    return data ? data->InstallID() : "";
}

std::shared_ptr<DataSerializerCapa> GameApp::GetOverrideCAPA(std::string_view serializerName) const {
    const auto addon = TryGetAddon<IBackendAddon>(serializerName).As<SerializerBackendAddon>();
    return addon ? addon->OverrideCAPA : nullptr;
}

std::shared_ptr<LegacySaveGameLoader> GameApp::CreateLegacySaveGameLoader() const {
    return LegacyLoaderClassName.empty() ? nullptr
                                         : ClassRegistry::CreateByName<LegacySaveGameLoader>(LegacyLoaderClassName);
}

Engine::TaskHandle GameApp::RequestNewGame(ContextParameters contextParameters) {
    return StartTask(DoNew(std::move(contextParameters)));
}

Engine::TaskHandle GameApp::RequestLoadGame(ContextParameters contextParameters) {
    if (!std::exchange(m_saveInUse, true))
        return StartTask(DoLoad(WithDataFolder(std::move(contextParameters))));
    if (!std::exchange(m_loadInQueue, true))
        return StartTask(DelayedRequestLoadGame(std::move(contextParameters)));
    return {};
}

Engine::TaskHandle GameApp::RequestSaveGame(ContextParameters contextParameters) {
    if (!std::exchange(m_saveInUse, true)) {
        m_saveAboutToStart = std::move(contextParameters);
        return StartTask(DoSave());
    }
    if (m_saveInQueue)
        return {};
    m_saveInQueue = std::move(contextParameters);
    return StartTask(DelayedRequestSaveGame());
}

Engine::TaskHandle GameApp::RequestLoadAppData() {
    return std::exchange(m_saveAppDataInUse, true) ? Engine::TaskHandle{} : StartTask(LoadAppData());
}

Engine::TaskHandle GameApp::RequestSaveAppData() {
    m_appDataSaveIsOwed = true;
    return std::exchange(m_saveAppDataInUse, true) ? Engine::TaskHandle{} : StartTask(SaveAppData());
}

Engine::Task GameApp::DelayedRequestLoadGame(ContextParameters contextParameters) {
    while (m_saveInUse)
        co_await Wait4SecondsRealtime{QUEUE_POLL_SECONDS};
    m_loadInQueue = false;
    RequestLoadGame(std::move(contextParameters));
}

Engine::Task GameApp::DelayedRequestSaveGame() {
    while (m_saveInUse)
        co_await Wait4SecondsRealtime{QUEUE_POLL_SECONDS};
    RequestSaveGame(*std::exchange(m_saveInQueue, std::nullopt));
}

Engine::Task GameApp::DoNew(ContextParameters contextParameters) {
    RequireUserMgr().AddNewUser(false, true);
    const std::shared_ptr<LegacySaveGameLoader> legacy = CreateLegacySaveGameLoader();
    if (!legacy || legacy->DeserializeLegacy())
        co_await RequestSaveGame(std::move(contextParameters));
    OnGameNewEvent.Raise();
}

Engine::Task GameApp::DoLoad(ContextParameters contextParameters) {
    SaveFile::LoadResult result = Failed;
    std::shared_ptr<ConflictResolver> resolver;
    try {
        const auto reader = m_gameFile->OpenReader(contextParameters);
        RequireUserMgr().AddNewUser(false, false);
        if (reader->CanResolveConflict() && !ConflictResolverClassName.empty())
            resolver = reader->ResolveConflict(ConflictResolverClassName, DefaultContext, SERIALIZATION_ROOT_NAME,
                                               contextParameters);
        while (resolver && resolver->KeepWaiting())
            co_await Engine::NextFrame{};

        result = m_gameFile->Read(*reader, [&] { return ReadUsers(*reader, resolver.get()); });
        if (result != Loaded)
            m_userMgr->DiscardUsers();
        // A read that stopped on a newer part, or on a file that failed half-way, left a user that no screen can
        // show. The game stays on a blank one, as when the file is refused at its first byte, and writes nothing.
        if (result == TooNew || result == Failed)
            m_userMgr->AddNewUser(false, false);
        co_await CloseReader(*reader);
    } catch (const FutureDataException&) {
        // The resolver has looked at both of its sources.
        result = TooNew;
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    }
    m_saveInUse = false;
    m_gameLoadOutcome = result;
    if (result == TooNew)
        RaiseNeed2UpdateApp();
    Engine::Guarded(this, [&] { OnGameLoadedEvent.Raise(result == Loaded); });

    if (result == Loaded && resolver && resolver->ResolvedByUser())
        co_await RequestSaveGame(std::move(contextParameters));
    else if (result == StartAnew)
        co_await DoNew({});
}

bool GameApp::ReadUsers(DataSerializerReader& reader, ConflictResolver* resolver) {
    if (resolver && !resolver->IsResolved())
        throw NoDataException("Conflict can´t be resolved");
    reader.CreateContext(DefaultContext);
    if (!m_userMgr->DoLoad(reader, DefaultContext))
        return false;
    if (resolver)
        resolver->AllowMerge(*m_userMgr);
    return true;
}

Engine::Task GameApp::DoSave() {
    // The request may come from the middle of a purchase or a claim. By the end of the frame that is complete.
    co_await Engine::EndOfFrame{};
    StartWritingGame(m_saveAboutToStart);
    co_await UntilWritten(*m_gameFile);
    const bool saved = FinishWritingGame();
    co_await RequestSaveAppData();
    m_saveInUse = false;
    OnGameSavedEvent.Raise(saved);
}

Engine::Task GameApp::LoadAppData() {
    SaveFile::LoadResult result = Failed;
    try {
        const auto reader = m_appDataFile->OpenReader(WithDataFolder());
        // A failed read clears the pointer that it is given, and the application is never without data.
        std::shared_ptr<AppData> data = m_appData;
        result = m_appDataFile->Read(*reader, [&] {
            reader->CreateContext(GetConfigContext());
            return DataContainerFactory::Deserialize(*reader, GetConfigContext(), SERIALIZATION_ROOT_NAME, data) &&
                   FitsTheAddons(*data);
        });
        m_need2SaveNewAppData = result == StartAnew;
        if (result == TooNew)
            RaiseNeed2UpdateApp();
        co_await CloseReader(*reader);
    } catch (const std::exception& error) {
        Logger::LogError(error.what());
    }
    // The data was read in place, and a read that stopped half-way leaves defaults and the file's values mixed.
    if (result != Loaded)
        AwakeAppData();
    m_appDataLoadOutcome = result;
    m_saveAppDataInUse = false;
    OnCFGLoadedEvent.Raise(result == Loaded);
}

Engine::Task GameApp::SaveAppData() {
    co_await Engine::EndOfFrame{};
    StartWritingAppData();
    co_await UntilWritten(*m_appDataFile);
    m_saveAppDataInUse = false;
    OnCFGSavedEvent.Raise(FinishWritingAppData());
}

bool GameApp::FitsTheAddons(const AppData& data) const {
    // An add-on finds its data by class, and would go on without what another class holds under its name.
    return std::ranges::all_of(m_addons, [&data](const std::shared_ptr<Addon>& addon) {
        auto* backend = dynamic_cast<IBackendAddon*>(addon.get());
        const auto stored = data.GetAddonData(addon->GetAddonConfig().AddonName());
        if (!backend || !stored)
            return true;
        const std::shared_ptr<AddonData> made = backend->CreateAddonData();
        const DataContainer& storedData = *stored;
        const DataContainer* madeData = made.get();
        const bool fits = madeData && typeid(storedData) == typeid(*madeData);
        if (!fits)
            Logger::LogWarning("The data of {0} is of another class", addon->GetAddonConfig().AddonName());
        return fits;
    });
}

UserManager& GameApp::RequireUserMgr() const {
    if (!m_userMgr)
        throw InvalidProgramException(fmt::format("{} is not a UserManager", UserManagerClassName));
    return *m_userMgr;
}

void GameApp::StartWritingGame(std::optional<ContextParameters>& request) {
    ContextParameters parameters = WithDataFolder(*std::exchange(request, std::nullopt));
    parameters["installId"] = InstallID();
    m_gameFile->StartWriting(
        parameters, [this](DataSerializerWriter& writer) { return RequireUserMgr().DoSave(writer, DefaultContext); });
}

bool GameApp::FinishWritingGame() {
    const bool saved = m_gameFile->FinishWriting();
    // The change that failed to reach the disk is still in the game, and any later save holds it.
    m_gameSaveIsOwed = !saved && !m_gameFile->IsProtected();
    if (!saved) {
        KeepRetrying();
        return false;
    }
    if (const auto data = GetAppData<SaveGameAppData>())
        data->ShouldHasSave = true;
    m_appDataSaveIsOwed = true;
    return true;
}

void GameApp::StartWritingAppData() {
    m_appDataSaveIsOwed = false;
    m_appDataFile->StartWriting(WithDataFolder(), [this](DataSerializerWriter& writer) {
        return m_appData &&
               DataContainerFactory::Serialize(writer, GetConfigContext(), SERIALIZATION_ROOT_NAME, *m_appData);
    });
}

bool GameApp::FinishWritingAppData() {
    const bool saved = m_appDataFile->FinishWriting();
    if (!saved && !m_appDataFile->IsProtected()) {
        m_appDataSaveIsOwed = true;
        KeepRetrying();
    }
    return saved;
}

void GameApp::KeepRetrying() {
    // In a folder where no file could be made at start, trying again only fills the log until the player quits.
    if (!Engine::Service<Engine::DataFolders>().Problem.empty())
        return;
    if ((m_gameSaveIsOwed || m_appDataSaveIsOwed) && !m_isShuttingDown && !std::exchange(m_isRetrying, true))
        StartTask(RetryFailedSaves());
}

Engine::Task GameApp::RetryFailedSaves() {
    // A disk that was full or failed once may take a new save at any moment; trying now and then costs little.
    while (m_gameSaveIsOwed || (m_appDataSaveIsOwed && m_appDataLoaded)) {
        co_await Wait4SecondsRealtime{SAVE_RETRY_SECONDS};
        if (m_gameSaveIsOwed) {
            // A request that waits for its turn holds the change as well.
            if (!m_saveInUse && !m_saveInQueue)
                RequestSaveGame();
        } else if (m_appDataSaveIsOwed && m_appDataLoaded && !m_saveAppDataInUse) {
            RequestSaveAppData();
        }
    }
    m_isRetrying = false;
}

void GameApp::FinishSaves() {
    StopAllTasks();
    m_isRetrying = false;
    if (!m_gameFile)
        return;
    if (m_gameFile->HasWriteToFinish())
        FinishWritingGame();
    if (m_gameSaveIsOwed && !m_saveAboutToStart && !m_saveInQueue)
        m_saveInQueue = ContextParameters{};
    for (std::optional<ContextParameters>* request : {&m_saveAboutToStart, &m_saveInQueue}) {
        if (*request) {
            StartWritingGame(*request);
            FinishWritingGame();
        }
    }
    if (m_appDataFile->HasWriteToFinish())
        FinishWritingAppData();
    // Until it is loaded, the application data holds only defaults.
    if (m_appDataSaveIsOwed && m_appDataLoaded) {
        StartWritingAppData();
        m_appDataFile->FinishWriting();
    }
}

}  // namespace RozuVeviviv
