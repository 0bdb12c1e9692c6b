/*
 * Makes the audio classes known to content, and has ".wav" files parsed into clips, whose samples
 * stay in place when the file has a keeper.
 */
#include "engine/audio/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterAudioClasses(TypeRegistry& types) {
    types.Add<AudioSource, AudioHighPassFilter, AudioListener, AudioClip, AudioMixer, AudioMixerGroup>();
    types.AddFileType(".wav", [](const ContentSource::File& file) -> std::shared_ptr<Asset> {
        return std::make_shared<AudioClip>(Wave::Parse(AsText(file.bytes), file.keeper));
    });
}

}  // namespace Engine
