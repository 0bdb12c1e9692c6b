#include "engine/audio/Register.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeRegistry.h"

namespace Engine {

void RegisterAudioClasses(TypeRegistry& types) {
    types.Add<AudioSource, AudioHighPassFilter, AudioListener, AudioClip, AudioMixer, AudioMixerGroup>();
    types.AddFileType(".wav", [](std::span<const std::uint8_t> bytes) -> std::shared_ptr<Asset> {
        return std::make_shared<AudioClip>(Wave::Parse(AsText(bytes)));
    });
}

}  // namespace Engine
