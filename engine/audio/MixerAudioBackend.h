#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip;
class MixerLibrary;
struct ObjectLife;

// Sounds through SDL_mixer (loaded at the first Open), one mixer channel per playing voice. When no sound
// device opens, SDL's dummy driver stands in, so a desktop without a sound card still runs the game.
class MixerAudioBackend : public AudioBackend {
public:
    // Null with `error` set when SDL_mixer opens neither a device nor the dummy driver.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    std::string_view Name() const override { return "sdl_mixer"; }
    // The SDL audio driver in use ("pulseaudio", "alsa", "dummy", ...).
    const std::string& Driver() const { return driver_; }

    bool Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;
    struct Channel {
        VoiceId voice = 0;
        Chunk chunk; // kept until the channel is reused, so SDL never mixes freed samples
    };
    struct Decoded {
        Ref<AudioClip> clip; // keeps the identity key alive while cached
        Chunk chunk;
    };

    MixerAudioBackend(const MixerLibrary& mix, std::string driver);
    Chunk Decode(const AudioClip& clip);
    int FreeChannel();
    int ChannelOf(VoiceId voice) const;

    const MixerLibrary& mix_;
    std::string driver_;
    std::vector<Channel> channels_;
    std::unordered_map<VoiceId, int> voices_;
    std::map<const ObjectLife*, Decoded> decoded_;
};

} // namespace engine
