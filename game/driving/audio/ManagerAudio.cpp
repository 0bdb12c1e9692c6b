/*
 * Sets the levels of the mixer's groups, with every change going through `SetVolume`. Muting
 * leaves `ZEPHONAppConfig` untouched, which is why unmuting can read the player's setting back
 * from there.
 */
#include "game/driving/audio/ManagerAudio.h"

#include "game/progression/save/ZEPHONAppConfig.h"

namespace QOR::ZEPHON {

void ManagerAudio::Initialized() {
    if (music_AudioControllerManager)
        music_AudioControllerManager->PlayMusicMenu();
}

void ManagerAudio::SetVolume(std::string_view parameter, float volume) {
    // Exactly 0 jumps to `muteVolume`, since the scale itself would end at `minVol_DB`, still
    // audible. With the defaults, 0.5 gives -20 + 27 * 0.5 = -6.5 dB.
    realVolume_DB = volume == 0.f ? muteVolume : Engine::Lerp(minVol_DB, maxVol_DB, volume);
    if (masterAudioMixer)
        masterAudioMixer->SetFloat(parameter, realVolume_DB);
}

void ManagerAudio::SetFxVolume(float volume) {
    SetFx_UIVolume(volume);
    SetFx_FXAmbientVolume(volume);
    SetFx_FXGameplayVolume(volume);
}

void ManagerAudio::MuteAll() {
    MuteFx();
    MuteMusic();
    MuteCarFx();
}

void ManagerAudio::MuteFx() {
    SetFxVolume(0.f);
}

// Leaves the interface's group alone, so menus can still be heard.
void ManagerAudio::MuteGameplayFx() {
    SetFx_FXAmbientVolume(0.f);
    SetFx_FXGameplayVolume(0.f);
}

void ManagerAudio::MuteGameplayAndCarFx() {
    MuteGameplayFx();
    MuteCarFx();
}

void ManagerAudio::UnMuteAll() {
    UnMuteFx();
    UnMuteMusic();
    UnMuteCarFx();
}

void ManagerAudio::UnMuteFx() {
    SetFxVolume(ZEPHONAppConfig::Current().FxVolume);
}

void ManagerAudio::UnMuteMusic() {
    SetMusicVolume(ZEPHONAppConfig::Current().MusicVolume);
}

void ManagerAudio::UnMuteCarFx() {
    SetCarFxVolume(ZEPHONAppConfig::Current().CarFxVolume);
}

void ManagerAudio::UnMuteGameplayFx() {
    // Ambience, gameplay and interface share the one saved setting, `FxVolume`; cars and music
    // have their own.
    const float volume = ZEPHONAppConfig::Current().FxVolume;
    SetFx_FXAmbientVolume(volume);
    SetFx_FXGameplayVolume(volume);
}

void ManagerAudio::UnMuteGameplayAndCarFx() {
    UnMuteCarFx();
    UnMuteFx();
}

}  // namespace QOR::ZEPHON
