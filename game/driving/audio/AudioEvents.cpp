/*
 * Forwards requests from scene components to the players that `ManagerAudio` holds. Nearly all of
 * them pass through `Tell`, which looks up the manager and the player anew on each call, so no
 * component keeps a reference to either. `QORAudioProxy` can also start a scene's music and
 * ambience together, according to `initMethod`.
 */
#include "game/driving/audio/AudioEvents.h"

#include "game/driving/audio/ManagerAudio.h"

namespace QOR::ZEPHON {
namespace {

/// Calls one of the manager's players, if there is a manager and it has that player.
template <class Player, class Operation, class... Arguments>
void Tell(Engine::Ref<Player> ManagerAudio::* link, Operation operation, const Arguments&... arguments) {
    // A request made while the manager or the player is absent is dropped, not queued for later.
    if (const auto manager = ManagerAudio::ValidInstance())
        if (Player* player = ((*manager).*link).Get())
            (player->*operation)(arguments...);
}

// Pointers to members, not to players: they can be constants because `Tell` applies them to
// whichever manager exists at the time.
constexpr auto Music = &ManagerAudio::music_AudioControllerManager;
constexpr auto Ambience = &ManagerAudio::ambient_AudioControllerManager;

}  // namespace

void Music_AudioEvent::PlayMusic() {
    Tell(Music, &Music_AudioController::PlayMusic, music);
}

void UI_AudioEvent::ReproduceUISoundEffect() {
    Tell(&ManagerAudio::ui_AudioControllerManager, &UI_AudioController::PlayUISoundEffect, uiSoundType);
}

void Crashables_AudioEvent::ReproduceCrashableSoundEffect() {
    Tell(&ManagerAudio::crashable_AudioControllerManager, &Crashables_AudioController::PlayCrashableSoundEffect,
         crashableSoundType, GetTransform().Position());
}

void QORAudioProxy::HandleStarted() {
    // With `autoRun` off, nothing starts until something calls `Initialize`.
    if (autoRun)
        Initialize();
}

void QORAudioProxy::Initialize() {
    // Writes the saved music volume to the mixer before any music starts, which also undoes an
    // earlier mute. This happens even when `initMethod` is `none`.
    if (const auto manager = ManagerAudio::ValidInstance())
        manager->RefreshMusicVolume();

    switch (initMethod) {
    case InitiliazeMethod::none:
        break;
    case InitiliazeMethod::playMusicMenu:
    // Both values start the menu's music and ambience.
    case InitiliazeMethod::playMusicStart:
        PlayMusicMenu();
        PlayAmbientMenu();
        break;
    case InitiliazeMethod::playMusicCity:
        PlayMusicCity();
        PlayAmbientCity();
        break;
    case InitiliazeMethod::playMusicOffroad:
        PlayMusicOffRoad();
        PlayAmbientOffRoad();
        break;
    case InitiliazeMethod::playMusicAirport:
        PlayMusicAirport();
        PlayAmbientAirport();
        break;
    }
}

void QORAudioProxy::Play(MUSIC_ZONE zone) {
    Tell(Music, &Music_AudioController::PlayMusic, zone);
}

void QORAudioProxy::StopMusic() {
    Tell(Music, &Music_AudioController::StopMusic);
}

void QORAudioProxy::PauseMusic(bool pause) {
    Tell(Music, &Music_AudioController::PauseMusic, pause);
}

// The zone's enum type picks the overload: an `AMBIENT_ZONE` goes to the ambience player, a
// `MUSIC_ZONE` to the music player.
void QORAudioProxy::Play(AMBIENT_ZONE zone) {
    Tell(Ambience, &Ambient_AudioController::PlayAmbient, zone);
}

void QORAudioProxy::StopAmbient() {
    Tell(Ambience, &Ambient_AudioController::StopAmbient);
}

void QORAudioProxy::PauseAmbient(bool pause) {
    Tell(Ambience, &Ambient_AudioController::PauseAmbient, pause);
}

}  // namespace QOR::ZEPHON
