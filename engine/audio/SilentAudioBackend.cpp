#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace engine {

bool SilentAudioBackend::Start(VoiceId voice, const AudioClip& clip, bool loop, float) {
    voices_[voice] = Voice{Time::TimeSinceStart(), clip.Length(), loop};
    return true;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const {
    const auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    const Voice& v = it->second;
    return v.loop || Time::TimeSinceStart() - v.startedAt < v.length;
}

} // namespace engine
