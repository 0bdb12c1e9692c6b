/*
 * Takes the application through start-up, saving, restart and shutdown, and checks the order of
 * the steps and what stops them. Small add-ons, a game manager and a scene component note each
 * call in one event log. The fixture owns that log and provides it as a service while the world is
 * prepared, which is how the classes reach it without a pointer to the test. With builds settings
 * for a game that is created but not yet started, so a test can still subscribe to events or make
 * objects before RunTo or Run moves it on.
 */
#include "core/addons/LoginAddon.h"
#include "core/addons/SerializerBackendAddon.h"
#include "core/app/GameAppProxy.h"
#include "core/save/serializer/DataSerializerCapa.h"
#include "engine/content/Content.h"
#include "tests/fixtures/TestGame.h"
#include "ui/UIBackendAddon.h"

namespace StartUpTest {

using namespace RozuVeviviv;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using enum TestGame::Stage;

/// Where the classes below note what is done to them. It belongs to the test, and so outlasts the game.
EventLog& Journal() {
    return Engine::Service<EventLog>();
}

// Takes its name from its configuration, so one class can stand for several add-ons in the same
// game.
struct NotingAddon : BackendAddon {
    using BackendAddon::BackendAddon;

    std::string AddonName() const override { return GetAddonConfig().AddonName(); }
    // The tests need only a field that is saved with the add-on; InstallId in this data serves for
    // that.
    std::shared_ptr<AddonData> CreateAddonData() override { return MakeData<SerializerAddonData>(); }
    Engine::Task InitializeImpl(GameApp&) override {
        Journal().Note("begin " + AddonName());
        // The pause between the two notes makes an overlap visible: if add-ons started side by
        // side, "begin A" would come before "end B".
        co_await Engine::WaitRealSeconds{0.1};
        Journal().Note("end " + AddonName());
        // The add-on titled Stuck returns from its initialisation without an error but is never
        // marked as initialised, so start-up goes on waiting for it.
        SetInitialized(AddonName() != "Stuck");
    }
    void DeinitializedImpl() override { Journal().Note("stop " + AddonName()); }
};

struct NotingConfig : ConfigOf<NotingAddon, BackendAddonConfig> {
    std::string title;
    int ring = 0;

    std::string AddonName() const override { return title; }
    int Ring() const override { return ring; }

    // Both fields are named here because the tests set them from text such as title: C, ring: 3.
    ENGINE_CLASS(NotingConfig, BackendAddonConfig, title, ring)
};

struct NotingManager : GameManager {
    void Initialize(GameApp&) override { Journal().Note("initialize"); }
    void Terminate(GameApp&) override { Journal().Note("terminate"); }
};

struct Starter : StartWhenGameAppIsReady {
    void StartImpl() override { Journal().Note("start " + GetSceneObject().Name()); }
};

struct Credentials : ILoginEventData {
    bool isValid = true;
    bool IsValid() const override { return isValid; }
};

struct ClubLoginAddon : LoginAddon {
    using LoginAddon::LoginAddon;

    bool IsLogged() const override { return false; }
    std::unique_ptr<ICreateUserEventData> BuildCreateUserEventData() override { return {}; }
    std::unique_ptr<ILoginEventData> BuildLoginEventData() override { return std::make_unique<Credentials>(); }
    std::unique_ptr<ILogoutEventData> BuildLogoutEventData() override { return {}; }
    bool RequestCreateUserAndLoginImpl(const ICreateUserEventData&) override { return false; }
    bool RequestLogoutImpl(const ILogoutEventData&) override { return false; }
    // Reports the login before it returns and does not look at the credentials, so the refusal of
    // invalid ones has to happen in RequestLogin, before this is called.
    bool RequestLoginImpl(const ILoginEventData&) override {
        GetAddonConfig<LoginAddonConfig>().OnLoginEvent.Raise(OnLoginEventData(*this));
        return true;
    }
};

struct ClubLoginAddonConfig : ConfigOf<ClubLoginAddon, LoginAddonConfig> {};

struct StartUp : testing::Test {
    TestGame::Settings With(std::vector<std::string> addons, std::map<std::string, std::string> fields = {}) {
        // Fills in the manager only if the test has not named one itself, so the failing cases can
        // pass their own GameManagerClassName.
        fields.try_emplace("GameManagerClassName", "StartUpTest.NotingManager");
        // The types must be known before a configuration or class name mentions them. The function
        // holds the fixture's address, so the settings must not be used after the fixture is gone.
        const auto prepare = [this](TestWorld& world) {
            world.Types().Add<NotingConfig, NotingManager, ClubLoginAddonConfig>();
            Engine::Provide<EventLog>(journal);
        };
        return {std::move(addons), std::move(fields), prepare, Created};
    }

    // The text begins with the title and may go on with more fields: "C, ring: 3" becomes {class:
    // NotingConfig, title: C, ring: 3}.
    static std::string Noting(std::string_view fields) {
        return fmt::format("{{class: NotingConfig, title: {}}}", fields);
    }

    std::shared_ptr<EventLog> journal = std::make_shared<EventLog>();
};

TEST_F(StartUp, AddonsStartOneByOneUpTheRingsAndStopDownThem) {
    // C is listed first but starts last because of its ring. B and A share ring 1 and keep the
    // order of the list, and stopping reverses the whole sequence. Idle is not initialised on
    // load, so it leaves no note at either end.
    TestGame game{With(
        {Noting("C, ring: 3"), Noting("B, ring: 1"), Noting("Idle, InitializeOnLoad: false"), Noting("A, ring: 1")})};
    journal->Watch("at", game.App().OnAppProgressEvent);
    journal->Watch("ready", game.App().OnAppReadyEvent);
    game.RunTo(Ready);
    EXPECT_THAT(journal->Take(),
                ElementsAre("at 0.01 Starting", "at 0.3 Init Addons", "begin B", "end B", "begin A", "end A", "begin C",
                            "end C", "at 0.4 Waiting Addons", "at 0.5 Setup Addons", "at 0.7 Setting Addons",
                            "at 0.9 Init Game Logic", "initialize", "at 1 App Ready", "ready"));
    game.Quit();
    EXPECT_THAT(journal->Take(), ElementsAre("terminate", "stop C", "stop B", "stop A"));
}

TEST_F(StartUp, WhatIsMissingOrOfTheWrongKindKeepsTheApplicationFromBecomingReady) {
    // Windows that the bake would refuse, as a configuration made in code may still have them.
    TestGame::Settings withoutCanvas = With({"test/ui"});
    // The earlier function is copied into the new one before it is replaced, since the types and
    // the journal are still needed.
    withoutCanvas.prepare = [prepare = withoutCanvas.prepare](TestWorld& world) {
        prepare(world);
        world.AddDocument("test/home", "class: WindowConfiguration");
        world.AddDocument("test/ui", "{class: UIBackendAddonConfig, InitialWindow: test/home, "
                                     "WindowsCfg: [test/home], CanvasTemplate: {components: {Canvas: }}}");
        Engine::LoadAsset<UIBackendAddonConfig>("test/ui")->CanvasTemplate = nullptr;
    };
    // An empty error means that start-up hangs without reporting anything. In the last two cases
    // the first class name lacks its namespace and is not found, while the second is found but is
    // not a game manager.
    const struct {
        TestGame::Settings settings;
        std::string lastStep;
        std::string error;
    } cases[] = {
        {With({Noting("Stuck")}), "Waiting Addons", ""},
        // An add-on that fails ends start-up with its reason, rather than being waited for.
        {With({"{class: ClubLoginAddonConfig}"}), "Init Addons",
         "the addon Club failed to initialise: The addon Club of type IBackendAddon is not registered!"},
        {withoutCanvas, "Init Addons",
         "the addon UI failed to initialise: [UIBackendAddon] - InitializeImpl: the "
         "initial window home has no CanvasTemplate"},
        {With({}, {{"AppDataClassName", "Testing.TestSlot"}}), "Setup Addons", "There is no Application Config loaded"},
        {With({}, {{"GameManagerClassName", "NotingManager"}}), "Init Game Logic", "NotingManager"},
        {With({}, {{"GameManagerClassName", "Testing.TestSlot"}}), "Init Game Logic", "is not a GameManager"},
    };
    for (const auto& [settings, lastStep, error] : cases) {
        TestGame game{settings};
        journal->Watch("at", game.App().OnAppProgressEvent);
        // Ready is never reached in these cases, so the game runs for a fixed time and the last
        // note shows where start-up stopped.
        game.Run(5);
        EXPECT_THAT(journal->Take().back(), HasSubstr(lastStep));
        const std::vector<std::string> errors = game.World().TakeErrors();
        EXPECT_EQ(errors.size(), error.empty() ? 0u : 1u);
        EXPECT_THAT(errors, testing::Each(HasSubstr(error)));
        // A failed add-on ends the application, since the player could only wait.
        EXPECT_EQ(game.World().GetRuntime().ExitCode(), lastStep == "Init Addons" ? 1 : 0);
    }
}

TEST_F(StartUp, AnAddonGetsItsOwnDataBackAfterARestart) {
    TestGame game{With({Noting("A"), Noting("B")})};
    // Looks the add-on up on every call, because a pointer to its data from before the restart
    // would not show what was loaded.
    const auto dataOf = [&](const char* name) {
        return game.App().GetAddon<IBackendAddon>(name).As<Addon>()->GetAddonData<SerializerAddonData>();
    };
    game.RunTo(Ready);
    dataOf("B")->InstallId = "mine";
    game.App().RequestSaveAppData();
    game.Restart(Ready);
    // Both add-ons use the same data type, so the empty value in A shows that the data is kept
    // apart by add-on and not by type.
    EXPECT_EQ(dataOf("A")->InstallId, "");
    EXPECT_EQ(dataOf("B")->InstallId, "mine");
}

TEST_F(StartUp, ALaterAddonOfTheSameNameTakesTheEarliersPlace) {
    TestGame game{With({Noting("A"), Noting("B"), Noting("A, ring: 2"),
                        "{class: BinaryStreamSerializerBackendAddonConfig, ChainData: ['', Invalid, "
                        "RozuVeviviv.LZ4SerializationLink]}"})};
    game.RunTo(Ready);
    const auto addons = game.App().GetAddons<IBackendAddon>();
    // Four configurations give three add-ons, as the two named A share one entry. The ring of 2
    // shows that the later one was kept.
    ASSERT_EQ(addons.size(), 3u);
    EXPECT_EQ(addons[1].As<Addon>()->GetAddonConfig().Ring(), 2);
    // A link name that cannot be resolved, such as Invalid, leaves a null in its position; the
    // chain is not shortened.
    EXPECT_THAT(game.App().GetOverrideCAPA("BinaryStream")->ChainData,
                ElementsAre(nullptr, nullptr, testing::NotNull()));
    EXPECT_EQ(game.App().GetOverrideCAPA("A"), nullptr);
    EXPECT_TRUE(game.App().GetAddons<ILoginAddon>().empty());
}

TEST_F(StartUp, AComponentStartsOnceWheneverItIsMadeAndNotAfterItsEnd) {
    TestGame game{With({})};
    const auto make = [](const char* name) -> Starter& {
        return Engine::SceneObject::Create(name).AddComponent<Starter>();
    };
    // Made before the game is ready, it has to wait: its note comes after "initialize". The doomed
    // one is destroyed before that moment and must never start.
    make("early");
    Engine::Destroy(make("doomed"));
    // This one hears the event first, and is started by the engine afterwards.
    Engine::Ref<Starter> asleep = make("asleep");
    asleep->SetEnabled(false);
    game.RunTo(Ready);
    // The application is already ready when this is enabled, and the single "start asleep" shows
    // that hearing the event and being enabled do not start it twice.
    asleep->SetEnabled(true);
    make("late");
    game.Run(1);
    EXPECT_THAT(journal->Take(), ElementsAre("initialize", "start early", "start asleep", "start late"));
}

TEST_F(StartUp, ProxiesRepeatEventsUntilTheyAreDestroyed) {
    // The login add-on needs a plain add-on named Club beside it; without one, its initialisation
    // fails and start-up ends.
    TestGame game{With({Noting("Club"), "{class: ClubLoginAddonConfig}"})};
    Engine::SceneObject& object = game.World().Instantiate("components: {GameAppProxy: , LoginAddonProxy: }");
    game.RunTo(Playing);
    // Throws away the notes of start-up, so that the lists below hold only what the proxies pass
    // on.
    journal->Take();
    journal->Watch("saved", object.GetComponent<GameAppProxy>()->OnGameSavedEvent);
    object.GetComponent<LoginAddonProxy>()->OnLoginEvent.AddListener(
        journal.get(), [this](const OnLoginEventData& data) { journal->Note("login " + data.PlatformName()); });

    const auto login = game.App().GetAddon<ILoginAddon>("Club");
    Credentials invalid;
    invalid.isValid = false;
    // The refused attempt raises no event, so the journal later holds a single login.
    EXPECT_FALSE(login->RequestLogin(invalid));
    EXPECT_TRUE(login->RequestLogin(*login->BuildLoginEventData()));
    game.Save();
    EXPECT_THAT(journal->Take(), ElementsAre("login Club", "saved True"));

    Engine::Destroy(object);
    // This save would be noted as well if the destroyed proxy were still subscribed to the
    // application.
    game.Save();
    EXPECT_THAT(journal->Take(), ElementsAre());
}

}  // namespace StartUpTest
