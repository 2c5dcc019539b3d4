/*
 * Ties a source to at most one voice on the current backend. Play takes a fresh id and keeps it
 * only if the backend accepts the clip; Stop gives it up, and voice_ at 0 means there is nothing
 * to control.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>

namespace engine {

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
    // Setting the same clip again leaves its sound running.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) Audio::Backend().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Comes before the checks, so a Play that cannot start still ends the previous sound.
    Stop();
    AudioClip* clip = clip_.Get();
    if (!clip || !IsActiveAndEnabled()) return;
    const VoiceId voice = Audio::NewVoice();
    // Clamped again because the registered "volume" field is bound to the member itself, not to
    // SetVolume.
    if (Audio::Backend().Start(voice, *clip, loop_, std::clamp(volume_, 0.0f, 1.0f))) voice_ = voice;
}

void AudioSource::Stop() {
    if (!voice_) return;
    Audio::Backend().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    return voice_ && Audio::Backend().IsPlaying(voice_);
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Register() {
    TypeBuilder<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip_)
        .Field("loop", &AudioSource::loop_)
        .Field("playOnAwake", &AudioSource::playOnAwake_)
        .Field("volume", &AudioSource::volume_)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

} // namespace engine
