#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

class AudioClip;

// One playing sound of a source. Ids are never reused, so a stale id simply reads as stopped.
using VoiceId = std::int64_t;

// Where audio sources send their sounds: a device (SDL_mixer) or the silent clock of headless runs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // Starts the clip from its beginning; false when it cannot be played at all.
    virtual bool Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // False once a one-shot has reached its end, after Stop, and for unknown voices.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace engine
