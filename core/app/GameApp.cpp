/*
 * Drives the application's life from creation to shutdown. HandleCreated prepares the save files,
 * the application data and the user manager. StartUp then runs as a task over several frames:
 * optional gates, add-ons in ring order, application data bound to the back ends, the game
 * manager, and last the ready event. Add-ons are held in one list and looked up through a
 * dictionary keyed by interface and name. HandleDestroyed ends the game manager, the saves, the
 * add-ons and the data classes, in that order.
 */
#include "core/app/GameApp.h"

#include "core/app/ClassRegistry.h"
#include "core/app/SaveFile.h"
#include "core/gates/Gates.h"
#include "core/save/DataContainerFactory.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Scenes.h"

namespace RozuVeviviv {
namespace {

// Takes the list by value, so the caller's order is untouched. Equal rings keep their order in
// both directions: A, B and C with rings 0, 1 and 0 give A, C, B ascending and B, A, C descending.
template <class Order>
std::vector<std::shared_ptr<Addon>> SortedByRing(std::vector<std::shared_ptr<Addon>> addons, Order order) {
    std::ranges::stable_sort(addons, order, [](const auto& addon) { return addon->GetAddonConfig().Ring(); });
    return addons;
}

}  // namespace

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

void GameApp::HandleCreated() {
    if (m_isReady)
        return;
    DataContainerFactory::RegisterAll(DataContainerCacheFile ? DataContainerCacheFile->Text() : "");
    m_isShuttingDown = false;
    Logger::Current().CurrentLogLevel = logLevel;
    m_gameFile = std::make_unique<SaveFile>(*this, "DoSave", SerializerName, DefaultContext);
    m_appDataFile = std::make_unique<SaveFile>(*this, "SaveAppData", AppDataSerializerName, GetConfigContext());
    AwakeAppData();
    AwakeSaveable();
}

std::shared_ptr<AppData> GameApp::CreateLocalAppData() const {
    return ClassRegistry::CreateByName<AppData>(AppDataClassName);
}

void GameApp::AwakeSaveable() {
    if (!m_userMgr)
        m_userMgr = ClassRegistry::CreateByName<UserManager>(UserManagerClassName);
}

Engine::Task GameApp::StartUp() {
    co_await Engine::NextFrame{};
    if (m_isReady)
        co_return;
    OnAppProgressEvent.Raise(0.01f, "Starting");
    if (std::exchange(m_isWorking, true))
        co_return;

    if (COPPATemplate) {
        OnAppProgressEvent.Raise(0.1f, "COPPA");
        co_await Wait4COPPA{*COPPATemplate};
    }
    if (Android6PermissionsTemplate) {
        OnAppProgressEvent.Raise(0.2f, "Permissions");
        co_await Wait4Android6Permissions{Android6PermissionsTemplate};
    }

    OnAppProgressEvent.Raise(0.3f, "Init Addons");
    co_await StartTask(DoStartExtendable());
    // An add-on that failed will never be initialised, and waiting for it would hold the player at the loading
    // screen for ever: the application ends instead, with the reason.
    if (m_addonFailure) {
        if (Engine::Runtime::Exists())
            Engine::Runtime::Current().RequestQuit(1);
        throw InvalidProgramException(fmt::format("[GameApp] - StartUp: {}", *m_addonFailure));
    }
    // From here on HandleCreated and another StartUp return early, though OnAppReadyEvent is
    // raised only at the end.
    m_isReady = true;

    OnAppProgressEvent.Raise(0.4f, "Waiting Addons");
    while (!CanSetUpExtendable())
        co_await Engine::NextFrame{};

    OnAppProgressEvent.Raise(0.5f, "Setup Addons");
    co_await DoSetUpAppData();
    OnAppProgressEvent.Raise(0.7f, "Setting Addons");
    co_await Engine::NextFrame{};
    m_isWorking = false;

    OnAppProgressEvent.Raise(0.9f, "Init Game Logic");
    if (!m_gameMgr) {
        m_gameMgr = ClassRegistry::CreateByName<GameManager>(GameManagerClassName);
        if (!m_gameMgr)
            throw InvalidProgramException(fmt::format("{} is not a GameManager", GameManagerClassName));
        m_gameMgr->Initialize(*this);
    }
    OnAppProgressEvent.Raise(1.f, "App Ready");
    OnAppReadyEvent.Raise();
}

Engine::Task GameApp::DoStartExtendable() {
    // Each initialisation task is awaited before the next add-on is made, so a ring 0 back end
    // that loads at start has been through Initialize when a ring 1 login add-on binds it.
    std::ranges::stable_sort(AddonConfigEnvironment, {}, &AddonConfig::Ring);
    for (const std::shared_ptr<AddonConfig>& config : AddonConfigEnvironment) {
        const std::shared_ptr<Addon> addon = config->CreateAddon();
        if (config->InitializeOnLoad)
            co_await StartTask(InitializeAddon(addon));
        if (m_addonFailure)
            co_return;
    }
    m_isExtendableStarted = true;
}

Engine::Task GameApp::InitializeAddon(std::shared_ptr<Addon> addon) {
    try {
        co_await addon->Initialize(*this);
    } catch (const std::exception& error) {
        // Kept as text instead of passed on: DoStartExtendable then makes no further add-ons, and
        // StartUp requests the quit before it throws.
        m_addonFailure =
            fmt::format("the addon {0} failed to initialise: {1}", addon->GetAddonConfig().AddonName(), error.what());
    }
}

bool GameApp::AreAddonsReady() const {
    return std::ranges::all_of(m_addons, [](const std::shared_ptr<Addon>& addon) {
        // An add-on's task may end before it counts as initialised, so the flag decides. One with
        // InitializeOnLoad off is made but does not hold up the start.
        return addon->IsInitialized() || !addon->GetAddonConfig().InitializeOnLoad;
    });
}

Engine::Task GameApp::DoSetUpAppData() {
    co_await RequestLoadAppData();
    if (std::exchange(m_need2SaveNewAppData, false)) {
        AwakeAppData();
        OnGFGNewEvent.Raise();
        co_await RequestSaveAppData();
    }
    SetAppData();
    m_appDataLoaded = true;
}

void GameApp::SetAppData() {
    if (!m_appData)
        throw std::runtime_error("There is no Application Config loaded, should not be able to continue!");
    for (const std::shared_ptr<Addon>& addon : SortedByRing(m_addons, std::less{})) {
        auto* backend = dynamic_cast<IBackendAddon*>(addon.get());
        if (!backend)
            continue;
        const std::string name = addon->GetAddonConfig().AddonName();
        // Data already present is kept. Otherwise the back end makes its own, and reading it back
        // binds the same object that the application data holds, so the add-on's changes are made
        // to what gets saved.
        if (!m_appData->GetAddonData(name))
            m_appData->AddAddonData(name, backend->CreateAddonData());
        addon->SetData(m_appData->GetAddonData(name));
    }
}

void GameApp::HandleDestroyed() {
    m_isShuttingDown = true;
    // Whatever fails on the way down must not keep the saves from being written.
    if (m_gameMgr)
        Engine::Guarded(this, [this] { m_gameMgr->Terminate(*this); });
    // Saves come before the add-ons stop, because serializer add-ons hold the capabilities that
    // saves are written with.
    FinishSaves();
    if (UseEmptyUnloadingLevel && EmptyUnloadingLevelIdx != -1 && !Engine::Runtime::Current().IsQuitting())
        Engine::Service<Engine::Scenes>().Load(EmptyUnloadingLevelIdx);
    OnDestroyExtendable();
    DataContainerFactory::UnRegisterAll();
    PersistentSingleton::HandleDestroyed();
}

void GameApp::OnDestroyExtendable() {
    // Descending rings stop front ends before the back ends they use. Each call is guarded on its
    // own, so one failure does not keep the rest from stopping.
    for (const std::shared_ptr<Addon>& addon : SortedByRing(m_addons, std::greater{}))
        Engine::Guarded(this, [&addon] { addon->Deinitialize(); });
}

void GameApp::RegisterAddon(const std::shared_ptr<Addon>& addon) {
    m_addons.push_back(addon);
    addon->RegisterInterfaces(*this);
}

void GameApp::AddAddon(std::type_index interface, Addon& addon) {
    // The interface is part of the key, so a front end and its back end can both be called
    // "Radio". Adding the same interface and name again replaces the earlier entry.
    m_addonsDictionary[interface][addon.GetAddonConfig().AddonName()] = addon;
}

const GameApp::AddonsByName& GameApp::AddonsOf(std::type_index interface) const {
    // Static, so the returned reference stays valid; asking for an unknown interface adds nothing
    // to the dictionary.
    static const AddonsByName none;
    const auto found = m_addonsDictionary.find(interface);
    return found != m_addonsDictionary.end() ? found->second : none;
}

Engine::Ref<Addon> GameApp::RequireAddon(const std::type_info& interface, std::string_view name) const {
    if (const Engine::Ref<Addon>* addon = AddonsOf(interface).Find(std::string(name)))
        return *addon;
    throw std::out_of_range(
        fmt::format("The addon {0} of type {1} is not registered!", name, Engine::ShortClassName(interface)));
}

}  // namespace RozuVeviviv
