#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

#include <unordered_map>

namespace engine {

// Plays nothing, but keeps each one-shot "playing" for its clip's length in game time, so that
// what waits for sounds to end (clean-up of finished effects) runs as it would with a device.
class SilentAudioBackend : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
    bool Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    // Starts every voice still playing here on `next` under the same id, so that sounds started
    // before a device opened (the title music) go on there.
    void HandOver(AudioBackend& next) const;

private:
    struct Voice {
        float startedAt = 0;
        float length = 0;
        bool loop = false;
        float volume = 1;
        Ref<AudioClip> clip;
    };
    std::unordered_map<VoiceId, Voice> voices_;
};

} // namespace engine
