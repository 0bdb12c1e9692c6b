#pragma once

#include "core/addons/Addon.h"
#include "core/app/AppData.h"
#include "core/app/SaveFile.h"
#include "core/export/EMail.h"
#include "core/save/serializer/ContextParameters.h"
#include "core/users/UserManager.h"
#include "core/util/Logger.h"
#include "core/util/Relay.h"
#include "core/util/Singleton.h"
#include "engine/content/Template.h"

#include <typeindex>

namespace RozuVeviviv {

class ConflictResolver;
class DataSerializerCapa;
class Routine;

/// The root of the game's own logic. The application makes it by class name as the last step of start-up.
class GameManager : public Engine::Object {
public:
    virtual void Initialize(GameApp& theApp) = 0;
    virtual void Terminate(GameApp& theApp) = 0;
};

/// The events that the application raises and a `GameAppProxy` repeats.
struct GameAppEvents {
    Engine::Event<float, const std::string&> OnAppProgressEvent;  ///< 0 to 1, and the step's label.
    Engine::Event<> OnAppReadyEvent;                              ///< Once, after the game manager is initialised.
    Engine::Event<> OnGameNewEvent;
    Engine::Event<bool> OnGameLoadedEvent;
    Engine::Event<bool> OnGameSavedEvent;
    Engine::Event<const std::shared_ptr<UserData>&> OnNewUserEvent;  ///< Null when none could be added.
    Engine::Event<bool, const ShortGuid&> OnDelUserEvent;
    Engine::Event<const std::shared_ptr<DataContainer>&> OnNewSlotEvent;
    Engine::Event<bool, const ShortGuid&> OnDelSlotEvent;
    Engine::Event<> OnNeed2UpdateAppEvent;  ///< A save was written by a newer version of the game.

    ENGINE_RECORD(GameAppEvents, OnAppProgressEvent, OnAppReadyEvent, OnGameNewEvent, OnGameLoadedEvent,
                  OnGameSavedEvent, OnNewUserEvent, OnDelUserEvent, OnNewSlotEvent, OnDelSlotEvent,
                  OnNeed2UpdateAppEvent)
};

/// The application: it starts and owns the add-ons, the application data, the users and the game manager, and loads
/// and saves them. It lives in the boot scene and outlasts every other, so work that must outlive a screen runs as
/// its task. Main thread only.
class GameApp : public PersistentSingleton<GameApp>, public GameAppEvents {
public:
    static constexpr char SERIALIZATION_ROOT_NAME[] = "-[root]-";
    static constexpr char CONTEXT_TOKEN[] = "AppData";
    static constexpr double SAVE_RETRY_SECONDS = 15.;  ///< Real seconds between two tries of a save that failed.

    std::string GameManagerClassName;
    bool UseEmptyUnloadingLevel = true;               ///< Load an empty scene when the application is destroyed.
    int EmptyUnloadingLevelIdx = -1;                  ///< -1 for none.
    std::shared_ptr<Engine::Template> COPPATemplate;  ///< When set, start-up first asks to accept the terms.
    std::shared_ptr<Engine::Template> Android6PermissionsTemplate;  ///< When set, it asks for the storage permission.
    std::shared_ptr<Engine::DataFile> DataContainerCacheFile;
    LogLevel logLevel = LogLevel::L2_INFO;
    std::string AppDataSerializerName = "PlayerPref";
    std::string AppDataClassName = "AppData";
    std::vector<std::shared_ptr<AddonConfig>> AddonConfigEnvironment;
    std::string SerializerName = "PlayerPref";
    std::string UserDataClassName = "UserData";
    std::string DefaultContext = "SaveableApp";  ///< Names the save's file.
    std::string ConflictResolverClassName;       ///< Empty for none.
    std::string LegacyLoaderClassName;           ///< Empty for none.
    std::string UserManagerClassName = "SingleUserManager";

    bool EnableCrashReport = false;
    MailProvider SenderProvider;
    std::string SenderEmail;
    std::string SenderPassword;         ///< Never logged. Keep it out of committed content.
    std::vector<std::string> ToEmails;  ///< The sender when there are none.

    Engine::Event<> OnGFGNewEvent;  ///< Start-up made fresh application data, and is about to save it.
    Engine::Event<bool> OnCFGLoadedEvent;
    Engine::Event<bool> OnCFGSavedEvent;

    GameApp();
    ~GameApp() override;

    /// The add-ons have been started. The application data and the game manager come later: see `OnAppReadyEvent`.
    bool IsReady() const { return m_isReady; }
    bool IsShuttingDown() const { return m_isShuttingDown; }
    bool CanSetUpExtendable() const { return m_isExtendableStarted && AreAddonsReady(); }
    bool CanSetAppReadyAppData() const { return m_appDataLoaded; }

    const std::shared_ptr<GameManager>& GameMgr() const { return m_gameMgr; }
    const std::shared_ptr<UserManager>& UserMgr() const { return m_userMgr; }
    /// Null when it is no `T`. Start-up may replace it until `CanSetAppReadyAppData`.
    template <class T = AppData>
    std::shared_ptr<T> GetAppData() const {
        return std::dynamic_pointer_cast<T>(m_appData);
    }

    void RegisterAddon(const std::shared_ptr<Addon>& addon);
    /// Replaces an earlier add-on of the same interface and name.
    void AddAddon(std::type_index interface, Addon& addon);

    /// Throws `std::out_of_range` when there is none of that name. See also `FindAddon`.
    template <class Interface>
    Engine::Ref<Interface> GetAddon(std::string_view name) const {
        return RequireAddon(InterfaceType<Interface>(), name).template As<Interface>();
    }
    /// Absent when there is none of that name.
    template <class Interface>
    Engine::Ref<Interface> TryGetAddon(std::string_view name) const {
        return AddonsOf(InterfaceType<Interface>()).ValueOr(std::string(name)).template As<Interface>();
    }
    /// In the order of registration.
    template <class Interface>
    std::vector<Engine::Ref<Interface>> GetAddons() const {
        std::vector<Engine::Ref<Interface>> addons;
        for (const auto& [name, addon] : AddonsOf(InterfaceType<Interface>()))
            addons.push_back(addon.template As<Interface>());
        return addons;
    }

    /// Adds a user, saves, and raises `OnGameNewEvent`. Never waits for a running load or save.
    Engine::TaskHandle RequestNewGame(ContextParameters contextParameters = {});

    /// Loads and saves take turns. One of each can wait for its turn; a further request starts nothing.
    /// A load that finds no save, or a damaged one, starts a new game.
    Engine::TaskHandle RequestLoadGame(ContextParameters contextParameters = {});
    /// What is saved is the game as it stands at the end of the frame in which the save gets its turn, so a change
    /// made right after the request is part of it. A save that was requested is written even if the game quits.
    /// One that failed is tried again with the next request, every `SAVE_RETRY_SECONDS` and at quit, until one is
    /// written; not while the file on the disk is left alone because it could not be loaded.
    Engine::TaskHandle RequestSaveGame(ContextParameters contextParameters = {});

    /// These start nothing while the application data is being loaded or saved.
    Engine::TaskHandle RequestLoadAppData();
    Engine::TaskHandle RequestSaveAppData();

    /// Why the latest save of the game failed, for as long as no other has begun; null when it did not fail.
    std::exception_ptr GameSaveFailure() const;
    /// How the latest load of the game ended; absent until one has.
    std::optional<SaveFile::LoadResult> GameLoadOutcome() const { return m_gameLoadOutcome; }
    /// How the load of the application data at start ended; absent until it has.
    std::optional<SaveFile::LoadResult> AppDataLoadOutcome() const { return m_appDataLoadOutcome; }
    /// The application data was damaged at start: it is kept aside, and the installation goes on with fresh settings.
    bool AppDataWasReset() const { return m_appDataFile && m_appDataFile->KeptDamagedFile(); }
    /// A newer version of the game wrote a file that was loaded: `OnNeed2UpdateAppEvent` has been raised, maybe before
    /// the game manager was there to hear it.
    bool NeedsUpdate() const { return m_needsUpdate; }

    /// A load or a save is under way, or waiting for its turn.
    bool IsLoadingOrSaving() const { return m_saveInUse || m_loadInQueue || m_saveInQueue || m_saveAppDataInUse; }

    /// Calls `method` whenever a game has begun: after each new game and each successful load.
    template <class T>
    void ListenForGameStart(T* object, void (T::*method)()) {
        OnGameNewEvent.AddListener(object, method);
        OnGameLoadedEvent.AddListener(object, [object, method](bool success) {
            if (success)
                (object->*method)();
        });
    }
    /// Removes all of the object's listeners for new and loaded games.
    void StopListeningForGameStart(const Engine::Tracked* object);

    /// A game has been saved on this installation.
    bool CanLoadGame() const;
    std::string InstallID() const;
    std::string GetConfigContext() const { return DefaultContext + CONTEXT_TOKEN; }
    /// Null unless a serializer's add-on has that name.
    std::shared_ptr<DataSerializerCapa> GetOverrideCAPA(std::string_view serializerName) const;

    /// Runs a stepwise operation to its end. On a `Wait4Thread` it rests for half a second after each step.
    static void ConsumeIterator(Routine provider);

    /// Mails both saves with the version of the game, if crash reports are enabled and the sender is set up. All of
    /// these block until the server has answered, and fail in silence.
    void SendCrashReportByEmail();
    void SendCrashReportByEmailFrom(const std::string& login, const std::string& password,
                                    const std::vector<std::string>& recipients) const;
    void SendSaveGameByEmail(const std::string& login, const std::string& password, const std::string& subject,
                             const std::string& body, const std::vector<std::string>& recipients) const;
    void SendEmail(const std::string& login, const std::string& password, const std::string& subject,
                   const std::string& body, const std::vector<std::string>& recipients,
                   const std::vector<std::string>& attachments) const;

    void HandleCreated() override;
    void HandleStarted() override { StartTask(StartUp()); }
    void HandleDestroyed() override;

    ENGINE_CLASS_WITH_EVENTS(GameApp, Engine::Component, GameAppEvents, GameManagerClassName, UseEmptyUnloadingLevel,
                             EmptyUnloadingLevelIdx, COPPATemplate, Android6PermissionsTemplate, DataContainerCacheFile,
                             logLevel, AppDataSerializerName, AppDataClassName, AddonConfigEnvironment, SerializerName,
                             UserDataClassName, DefaultContext, ConflictResolverClassName, LegacyLoaderClassName,
                             UserManagerClassName, EnableCrashReport, SenderProvider, SenderEmail, SenderPassword,
                             ToEmails, SendCrashReportByEmail, OnGFGNewEvent, OnCFGLoadedEvent, OnCFGSavedEvent)

private:
    using AddonsByName = Engine::OrderedMap<std::string, Engine::Ref<Addon>>;

    template <class T>
    static const std::type_info& InterfaceType() {
        static_assert(std::derived_from<T, IAddon> && !std::same_as<T, IAddon> && !std::derived_from<T, Addon>,
                      "[GameApp] - GetAddon: Please request a IAddon SubInterface, not a class");
        return typeid(T);
    }
    const AddonsByName& AddonsOf(std::type_index interface) const;
    Engine::Ref<Addon> RequireAddon(const std::type_info& interface, std::string_view name) const;

    std::shared_ptr<AppData> CreateLocalAppData() const;
    void AwakeAppData() { m_appData = CreateLocalAppData(); }
    void AwakeSaveable();
    Engine::Task StartUp();
    Engine::Task DoStartExtendable();
    /// Keeps what the add-on's initialisation throws in `m_addonFailure`, rather than letting it end unseen.
    Engine::Task InitializeAddon(std::shared_ptr<Addon> addon);
    bool AreAddonsReady() const;
    Engine::Task DoSetUpAppData();
    void SetAppData();
    void OnDestroyExtendable();

    std::shared_ptr<LegacySaveGameLoader> CreateLegacySaveGameLoader() const;
    Engine::Task DelayedRequestLoadGame(ContextParameters contextParameters);
    Engine::Task DelayedRequestSaveGame();
    Engine::Task DoNew(ContextParameters contextParameters);
    Engine::Task DoLoad(ContextParameters contextParameters);
    Engine::Task DoSave();
    Engine::Task LoadAppData();
    bool FitsTheAddons(const AppData& data) const;
    void RaiseNeed2UpdateApp();
    Engine::Task SaveAppData();
    UserManager& RequireUserMgr() const;
    bool ReadUsers(DataSerializerReader& reader, ConflictResolver* resolver);
    void StartWritingGame(std::optional<ContextParameters>& request);
    bool FinishWritingGame();
    void StartWritingAppData();
    bool FinishWritingAppData();
    void KeepRetrying();
    Engine::Task RetryFailedSaves();
    void FinishSaves();

    bool m_isShuttingDown = false;
    bool m_isReady = false;
    bool m_isWorking = false;
    bool m_isExtendableStarted = false;
    std::optional<std::string> m_addonFailure;     ///< Which add-on could not initialise, and why.
    std::vector<std::shared_ptr<Addon>> m_addons;  ///< In the order of creation.
    std::map<std::type_index, AddonsByName> m_addonsDictionary;
    std::shared_ptr<AppData> m_appData;
    std::shared_ptr<UserManager> m_userMgr;
    std::shared_ptr<GameManager> m_gameMgr;

    std::unique_ptr<SaveFile> m_gameFile;
    bool m_saveInUse = false;  ///< By a load or a save.
    bool m_loadInQueue = false;
    std::optional<SaveFile::LoadResult> m_gameLoadOutcome;
    /// The requests that are not on their way to the disk yet. They are kept here, where shutdown finds them.
    std::optional<ContextParameters> m_saveAboutToStart;
    std::optional<ContextParameters> m_saveInQueue;
    bool m_gameSaveIsOwed = false;  ///< The latest save failed, and the file may be written.
    bool m_isRetrying = false;

    std::unique_ptr<SaveFile> m_appDataFile;
    bool m_appDataLoaded = false;
    std::optional<SaveFile::LoadResult> m_appDataLoadOutcome;
    bool m_needsUpdate = false;
    bool m_need2SaveNewAppData = false;
    bool m_saveAppDataInUse = false;
    bool m_appDataSaveIsOwed = false;  ///< Requested, perhaps dropped, and not started since.
};

/// The back-end add-on of that class; absent when there is none, or no valid application.
template <std::derived_from<BackendAddon> T>
Engine::Ref<T> FindAddon() {
    const auto app = GameApp::ValidInstance();
    return app ? app->TryGetAddon<IBackendAddon>(T::ADDON_TOKEN).template As<T>() : nullptr;
}

/// Every add-on of that interface; none without a valid application.
template <class Interface>
std::vector<Engine::Ref<Interface>> FindAddons() {
    const auto app = GameApp::ValidInstance();
    return app ? app->GetAddons<Interface>() : std::vector<Engine::Ref<Interface>>{};
}

/// Null before a game is started or loaded, without a valid application, and when the user is no `T`.
template <class T = UserData>
std::shared_ptr<T> CurrentUser() {
    const auto app = GameApp::ValidInstance();
    return app && app->UserMgr() ? std::dynamic_pointer_cast<T>(app->UserMgr()->GetCurrentUser()) : nullptr;
}

/// The current user's wallet, or null.
template <class T = UserWallet>
std::shared_ptr<T> CurrentWallet() {
    const auto user = CurrentUser();
    return user ? std::dynamic_pointer_cast<T>(user->Wallet) : nullptr;
}

/// The current user's part for the add-on of that name, or null.
template <class T>
std::shared_ptr<T> CurrentAddonUserData(std::string_view addonName) {
    const auto user = CurrentUser();
    return user ? user->GetAddonData<T>(addonName) : nullptr;
}

/// Asks for a game save, if there is an application; also while the game quits, until the application is taken down.
void RequestSaveGame();

}  // namespace RozuVeviviv
