#pragma once

#include "engine/audio/AudioBackend.h"

#include <unordered_map>

namespace engine {

// Plays nothing, but keeps each one-shot "playing" for its clip's length in game time, so that
// what waits for sounds to end (clean-up of finished effects) runs as it would with a device.
class SilentAudioBackend : public AudioBackend {
public:
    std::string_view Name() const override { return "silent"; }
    bool Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;

private:
    struct Voice {
        float startedAt = 0;
        float length = 0;
        bool loop = false;
    };
    std::unordered_map<VoiceId, Voice> voices_;
};

} // namespace engine
