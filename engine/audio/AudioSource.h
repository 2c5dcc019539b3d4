#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Plays one clip at a time through the current audio backend. Switching the object off or
// destroying the source stops its sound.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    AudioClip* Clip() const { return clip_.Get(); }
    // A new clip stops what the source was playing; Play starts the new one from its beginning.
    void SetClip(Ref<AudioClip> clip);
    bool Loop() const { return loop_; }
    // Takes effect at the next Play: a device cannot re-loop a sound already under way.
    void SetLoop(bool loop) { loop_ = loop; }
    bool PlayOnAwake() const { return playOnAwake_; }
    // Plays the clip whenever the source becomes enabled and active.
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    float Volume() const { return volume_; }
    // Clamped to 0..1; applies to the sound already playing as well.
    void SetVolume(float volume);

    // From the clip's beginning; nothing without a clip, or while the source is switched off.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Stop(); }

    static void Register();

private:
    Ref<AudioClip> clip_;
    bool loop_ = false;
    bool playOnAwake_ = true;
    float volume_ = 1;
    VoiceId voice_ = 0;
};

} // namespace engine
