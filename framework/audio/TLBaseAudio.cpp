/*
 * Wraps one engine audio source so that the audio manager can start, stop, retune and retire a
 * sound. The Create functions build a sound and run Init, which loads or takes a clip and passes
 * it to AttachClip; that puts a source on the manager's audio root the first time and reuses it
 * later. Without a source the sound stays silent and IsDelete reports it as finished.
 */
#include "framework/audio/TLBaseAudio.h"

#include "framework/audio/TLAudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

std::unique_ptr<TLBaseAudio> TLBaseAudio::CreateBGMusic(const std::string& file) {
    auto sound = std::make_unique<TLBaseAudio>();
    sound->Init(file, true, false);
    return sound;
}

// Keeps the same sound and source and only swaps the clip, so the source's volume is not touched
// here. Play must follow, since play-on-awake is off.
void TLBaseAudio::ChangeBGMusic(TLBaseAudio& sound, const std::string& file) {
    sound.Init(file, true, false);
}

std::unique_ptr<TLBaseAudio> TLBaseAudio::CreateBGSound(const std::string& file, bool loop,
                                                        bool playOnAwake) {
    auto sound = std::make_unique<TLBaseAudio>();
    sound->Init(file, loop, playOnAwake);
    return sound;
}

std::unique_ptr<TLBaseAudio> TLBaseAudio::CreateBGSound(const engine::Ref<engine::AudioClip>& clip,
                                                        const std::string& file, bool loop,
                                                        bool playOnAwake) {
    auto sound = std::make_unique<TLBaseAudio>();
    sound->Init(clip, file, loop, playOnAwake);
    return sound;
}

// m_asset holds a clip that was loaded here by path; the overload that is given a clip leaves it
// empty.
void TLBaseAudio::Init(const std::string& file, bool loop, bool playOnAwake) {
    const engine::Ref<engine::AudioClip> clip(engine::AudioClip::Load(file));
    AttachClip(clip, file, loop, playOnAwake);
    m_asset = clip;
}

void TLBaseAudio::Init(const engine::Ref<engine::AudioClip>& clip, const std::string& file, bool loop,
                       bool playOnAwake) {
    AttachClip(clip, file, loop, playOnAwake);
    m_asset.Reset();
}

void TLBaseAudio::AttachClip(const engine::Ref<engine::AudioClip>& clip, const std::string& file, bool loop,
                             bool playOnAwake) {
    if (!m_AudioSource) {
        engine::GameObject* root = TLAudioManager::SP ? TLAudioManager::SP->AudioRoot() : nullptr;
        if (root) m_AudioSource = engine::Ref<engine::AudioSource>(root->AddComponent<engine::AudioSource>());
    }
    // File and name are recorded even when there is no source; a missing clip gives an empty name.
    m_file = file;
    m_name = clip ? clip->Name() : std::string();
    engine::AudioSource* source = m_AudioSource.Get();
    if (!source) return;
    source->SetLoop(loop);
    source->SetPlayOnAwake(playOnAwake);
    source->SetClip(clip);
}

void TLBaseAudio::Play() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->Play();
}

void TLBaseAudio::Stop() {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->Stop();
}

void TLBaseAudio::Destroy() {
    if (engine::AudioSource* source = m_AudioSource.Get()) {
        source->Stop();
        // With no current world the source is only stopped and let go.
        if (engine::World* world = engine::World::Current()) world->Destroy(*source);
    }
    Prev = nullptr; // Next was handed back to the list when this sound was unlinked
    m_AudioSource.Reset();
    m_asset.Reset();
}

bool TLBaseAudio::IsDelete() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    if (!source || source->IsDestroying()) return true;
    // The stop mark counts for loops only: a marked one-shot that still plays returns false until
    // it ends, while a marked loop is due at once.
    return (source->Loop() && m_isDelete) || !source->IsPlaying();
}

float TLBaseAudio::Volume() const {
    const engine::AudioSource* source = m_AudioSource.Get();
    return source ? source->Volume() : 0.0f;
}

void TLBaseAudio::SetVolume(float volume) {
    if (engine::AudioSource* source = m_AudioSource.Get()) source->SetVolume(volume);
}
