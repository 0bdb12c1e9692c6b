/*
 * Runs the game's audio manager with its own mixer and clips and checks levels, zones and pooled
 * sounds. Start instantiates the manager and brings the game to its ready stage, and is called
 * again after a restart. Levels reads the five mixer groups as one line of text, and Playing lists
 * the clips that sound at the moment, so most checks compare plain text. Zones are looked at on a
 * five-second beat, which is why the tests run a little over five seconds before they look.
 */
#include "game/driving/audio/ManagerAudio.h"

#include "game/driving/audio/AudioEvents.h"
#include "game/progression/save/ZEPHONAppConfig.h"
#include "tests/fixtures/TestGame.h"

namespace QOR::ZEPHON {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestGame;

/// The names of the clips that a player is playing.
std::vector<std::string> Playing(const QORAudioController& player) {
    std::vector<std::string> names;
    for (const AudioPlayer& entry : player.AudioPlayers)
        if (entry.audiosource->IsPlaying())
            names.push_back(entry.audiosource->clip->AssetName());
    return names;
}

/// The game's own manager, mixer and clips.
class AudioManager : public testing::Test {
protected:
    AudioManager() { Start(); }

    void Start() {
        LoadAsset<Template>("audio/manager")->Instantiate();
        game.RunTo(TestGame::Stage::Ready);
    }

    static ManagerAudio& Manager() { return *ManagerAudio::Instance(); }
    static Music_AudioController& Music() { return *Manager().music_AudioControllerManager; }
    static Ambient_AudioController& Ambience() { return *Manager().ambient_AudioControllerManager; }

    /// Music, car, interface, ambience and gameplay.
    static std::string Levels() {
        std::string levels;
        // The order here is the order of the numbers in the expected strings below.
        for (const char* parameter : {"Vol_MUSIC", "Vol_FX_CAR", "Vol_FX_UI", "Vol_FX_AMBIENT", "Vol_FX_GAMEPLAY"})
            levels +=
                fmt::format("{}{:.4g}", levels.empty() ? "" : " ", Manager().masterAudioMixer->GetFloat(parameter));
        return levels;
    }

    void Run(double seconds) { game.World().Run(seconds, 0.05); }

    TestGame game{{.fields = {{"AppDataClassName", "QOR.ZEPHON.ZEPHONAppConfig"}}, .stage = TestGame::Stage::Created}};
};

TEST_F(AudioManager, OnlyASettingOfExactlyZeroMutes) {
    // A setting from 0 to 1 maps evenly onto -20 to 7, so 0.5 gives -20 + 0.5 * 27 = -6.5.
    // Settings outside that range are held to its ends. Zero is the one exception and gives -100,
    // while 0.0001 stays at -20.
    for (const auto& [setting, level] :
         {std::pair{0.f, -100.f}, {1e-4f, -20.f}, {-1.f, -20.f}, {0.5f, -6.5f}, {1.3f, 7.f}}) {
        Manager().SetMusicVolume(setting);
        EXPECT_NEAR(Manager().masterAudioMixer->GetFloat("Vol_MUSIC"), level, 0.01f) << setting;
    }
}

TEST_F(AudioManager, MutesAndRestoresTheRightGroups) {
    using Operation = void (ManagerAudio::*)();
    // The first operation brings all groups to a known state and the second is the one under test.
    // Two results are easy to miss: MuteFx leaves the car group alone, and muting or restoring
    // gameplay takes the ambience with it.
    const std::tuple<Operation, Operation, const char*> cases[] = {
        {&ManagerAudio::UnMuteAll, &ManagerAudio::MuteFx, "-3.8 -1.1 -100 -100 -100"},
        {&ManagerAudio::UnMuteAll, &ManagerAudio::MuteGameplayAndCarFx, "-3.8 -100 1.6 -100 -100"},
        {&ManagerAudio::UnMuteAll, &ManagerAudio::MuteAll, "-100 -100 -100 -100 -100"},
        {&ManagerAudio::MuteAll, &ManagerAudio::UnMuteGameplayFx, "-100 -100 -100 1.6 1.6"},
        {&ManagerAudio::MuteAll, &ManagerAudio::UnMuteGameplayAndCarFx, "-100 -1.1 1.6 1.6 1.6"},
        {&ManagerAudio::MuteAll, &ManagerAudio::UnMuteAll, "-3.8 -1.1 1.6 1.6 1.6"},
    };
    for (const auto& [first, second, levels] : cases) {
        (Manager().*first)();
        (Manager().*second)();
        EXPECT_EQ(Levels(), levels);
    }
}

TEST_F(AudioManager, SavedVolumesHoldAsSoonAsTheGameHasStartedAgain) {
    game.Settle();
    // Zero for the effects must silence interface, ambience and gameplay after the restart, while
    // the car keeps its -1.1. Music at 1 gives the top level of 7.
    ZEPHONAppConfig::Current().FxVolume = 0.f;
    ZEPHONAppConfig::Current().MusicVolume = 1.f;
    game.App().RequestSaveAppData();
    game.Restart(TestGame::Stage::Created);
    Start();
    EXPECT_EQ(Levels(), "7 -1.1 -100 -100 -100");
}

TEST_F(AudioManager, AZoneRepeatsOnTheFiveSecondBeatAndOnlyMusicRunsUnderAPause) {
    Music().musicZoneArray[0].clips = {LoadAsset<AudioClip>("audio/car/wind")};
    // Both zones share one clip, so the same name is expected from either player.
    Ambience().ambientZoneArray[0].clips = Music().musicZoneArray[0].clips;
    game.World().Instantiate("components: {QORAudioProxy: {autoRun: true, initMethod: playMusicStart}}");
    // Starting a zone does not sound at once: nothing plays before the beat at five seconds, and
    // the further second below passes it.
    Run(4.5);
    EXPECT_THAT(Playing(Music()), IsEmpty());
    Run(1.);
    EXPECT_THAT(Playing(Music()), ElementsAre("wind"));
    EXPECT_THAT(Playing(Ambience()), ElementsAre("wind"));

    // With game time stopped the ambience falls silent while the music goes on, so the two players
    // must not share one rule for pauses.
    Time::SetTimeScale(0.f);
    Run(5.);
    EXPECT_THAT(Playing(Music()), ElementsAre("wind"));
    EXPECT_THAT(Playing(Ambience()), IsEmpty());
}

TEST_F(AudioManager, OnlyAnotherZoneChangesTheMusic) {
    Music().PlayMusicCity();
    Run(6.);
    // Asking for the zone that is already playing must not start its clip again.
    Music().PlayMusicCity();
    Music().PauseMusic(true);
    Run(100.);
    Music().PauseMusic(false);
    EXPECT_THAT(Playing(Music()), ElementsAre("city"));
    // Six seconds were played before the pause. A restart would show about 0 here, and a clip that
    // ran on during the pause would be far beyond 6.
    EXPECT_NEAR(Music().AudioPlayers[0].audiosource->PlaybackTime(), 6.f, 0.2f);

    Music().StopMusic();
    // The zone is remembered through a stop, so asking for it again brings nothing back, even
    // after many beats. The next request, for another zone, does.
    Music().PlayMusicCity();
    Run(100.);
    EXPECT_THAT(Playing(Music()), IsEmpty());

    game.World()
        .Instantiate("components: {Ambient_AudioEvent: {music: Airport}}")
        .GetComponent<Ambient_AudioEvent>()
        ->PlayMusic();
    EXPECT_THAT(Playing(Music()), ElementsAre("airport"));
    EXPECT_THAT(Playing(Ambience()), IsEmpty());

    // A change to a zone without clips must still end the music of the zone before.
    Music().musicZoneArray[0].clips.clear();
    Music().PlayMusicMenu();
    Run(6.);
    EXPECT_THAT(Playing(Music()), IsEmpty());
}

TEST_F(AudioManager, ACrashSoundsWhereItHappensAndIsDroppedWhenThePoolIsBusy) {
    Crashables_AudioController& crashes = *Manager().crashable_AudioControllerManager;
    const auto prop =
        game.World()
            .Instantiate("{position: [5, 0, 9], components: {Crashables_AudioEvent: {crashableSoundType: Glass}}}")
            .GetComponent<Crashables_AudioEvent>();
    // One sound for each player in the pool leaves none idle for the request below, which must be
    // dropped without cutting off a sound that is playing.
    for (std::size_t i = 0; i < crashes.AudioPlayers.size(); ++i)
        prop->ReproduceCrashableSoundEffect();
    crashes.PlayCrashableSoundEffect(CRASHABLE_SOUND_TYPE::WoodBox, {});
    EXPECT_EQ(Playing(crashes), std::vector<std::string>(crashes.AudioPlayers.size(), "glass"));
    // The sound is placed at the prop. The dropped request asked for the origin, so a player taken
    // over by it would show there.
    EXPECT_EQ(crashes.AudioPlayers.back().audiosource->GetTransform().Position(), (Vec3{5.f, 0.f, 9.f}));
}

TEST_F(AudioManager, EveryNamedSoundAndZoneHasAClip) {
    // Works for any player whose play method takes an enumeration. The third argument is the value
    // that stands for silence and must leave the player empty.
    const auto check = [&]<class Player, class Type>(Player& player, void (Player::*play)(Type), Type nothing) {
        for (const EnumEntry& entry : EnumEntries<Type>()) {
            // Clears the last entry's clip, so that what plays afterwards can come only from the
            // entry being checked.
            player.StopAllTracks();
            (player.*play)(static_cast<Type>(entry.value));
            EXPECT_EQ(Playing(player).empty(), static_cast<Type>(entry.value) == nothing) << entry.name;
        }
    };
    check(Music(), &Music_AudioController::PlayMusic, MUSIC_ZONE::none);
    check(Ambience(), &Ambient_AudioController::PlayAmbient, AMBIENT_ZONE::none);
    check(*Manager().ui_AudioControllerManager, &UI_AudioController::PlayUISoundEffect, UI_SOUND_TYPE{-1});
}

}  // namespace
}  // namespace QOR::ZEPHON
