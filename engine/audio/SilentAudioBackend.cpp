/*
 * Keeps a table of voices and works out from the clock, at each query, whether a voice still
 * plays. A finished one-shot keeps its entry until Stop erases it or Start overwrites it, so
 * HandOver has to filter with IsPlaying.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

bool SilentAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float volume) {
    voices_[voice] = Voice{Time::TimeSinceStart(), clip.Length(), loop, volume,
                           Ref<AudioClip>(const_cast<AudioClip*>(&clip))};
    return true;
}

void SilentAudioBackend::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void SilentAudioBackend::HandOver(AudioBackend& next) const {
    for (const auto& [voice, v] : voices_)
        if (const AudioClip* clip = v.clip.Get(); clip && IsPlaying(voice))
            next.Start(voice, *clip, v.loop, v.volume);
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    // A 2 s one-shot started at 10 plays at 11.5 and has ended at 12.
    return v.loop || Time::TimeSinceStart() - v.startedAt < v.length;
}

} // namespace engine
