#pragma once

#include "core/util/Singleton.h"
#include "game/driving/audio/ZoneAudioController.h"

namespace QOR::ZEPHON {

/// Owns the mixer and the four players, and turns the player's volume settings (0..1) into the mixer's decibels.
/// Muting writes the setting 0; unmuting writes the saved setting.
class ManagerAudio : public RozuVeviviv::PersistentSingleton<ManagerAudio> {
public:
    Engine::Ref<UI_AudioController> ui_AudioControllerManager;
    Engine::Ref<Music_AudioController> music_AudioControllerManager;
    Engine::Ref<Crashables_AudioController> crashable_AudioControllerManager;
    Engine::Ref<Ambient_AudioController> ambient_AudioControllerManager;
    std::shared_ptr<Engine::AudioMixer> masterAudioMixer;
    float minVol_DB = -20.f;    ///< Level of a setting just above 0.
    float maxVol_DB = 7.f;      ///< Level of the setting 1.
    float muteVolume = -100.f;  ///< Level of the setting 0.
    float realVolume_DB = 0.f;  ///< The level written last, to whichever group.

    /// Starts the menu's music.
    void Initialized();

    void SetMusicVolume(float volume) { SetVolume("Vol_MUSIC", volume); }
    void SetCarFxVolume(float volume) { SetVolume("Vol_FX_CAR", volume); }
    void SetFx_UIVolume(float volume) { SetVolume("Vol_FX_UI", volume); }
    void SetFx_FXAmbientVolume(float volume) { SetVolume("Vol_FX_AMBIENT", volume); }
    void SetFx_FXGameplayVolume(float volume) { SetVolume("Vol_FX_GAMEPLAY", volume); }
    /// Interface, ambience and gameplay.
    void SetFxVolume(float volume);

    void MuteAll();
    void MuteFx();
    void MuteMusic() { SetMusicVolume(0.f); }
    void MuteCarFx() { SetCarFxVolume(0.f); }
    /// Ambience and gameplay.
    void MuteGameplayFx();
    void MuteGameplayAndCarFx();

    void UnMuteAll();
    void UnMuteFx();
    void UnMuteMusic();
    void UnMuteCarFx();
    void UnMuteGameplayFx();
    /// Restores the interface's group too.
    void UnMuteGameplayAndCarFx();
    void RefreshMusicVolume() { UnMuteMusic(); }

    ENGINE_CLASS(ManagerAudio, Engine::Component, ui_AudioControllerManager, music_AudioControllerManager,
                 crashable_AudioControllerManager, ambient_AudioControllerManager, masterAudioMixer, minVol_DB,
                 maxVol_DB, muteVolume, Initialized, MuteAll, UnMuteAll, RefreshMusicVolume)

private:
    void SetVolume(std::string_view parameter, float volume);
};

}  // namespace QOR::ZEPHON
