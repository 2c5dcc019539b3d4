/*
 * Plays one music track and a set of sound effects. Effects live in a doubly linked list, where
 * each sound owns the next and the manager owns the first; looping ones are also found by name in
 * m_soundDic, which holds plain pointers into that list. Stopping a loop removes its name at once
 * but only marks the sound, and Update later unlinks and destroys it. Update must therefore be
 * called regularly for finished effects to be released.
 */
#include "framework/audio/TLAudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"

#include <iterator>

namespace {
// Volumes are whole percentages, while sources take a fraction: 80 becomes 0.8.
constexpr float kPercent = 0.01f;
}

TLAudioManager::TLAudioManager(engine::GameObject& audioRoot) : m_audioRoot(&audioRoot) {
    m_soundDic.reserve(16);
}

TLAudioManager::~TLAudioManager() {
    // Iteratively, so that a long list never recurses through its owning links.
    while (m_lists)
        Unlink(*m_lists)->Destroy();
    // The music is held apart from the effects list, so the loop above does not reach it.
    if (m_music) m_music->Destroy();
}

engine::AudioClip* TLAudioManager::LoadClip(const std::string& file) {
    engine::AudioClip* clip = engine::AudioClip::Load(file);
    if (!clip) engine::Log::Warning("No sound at '" + file + "'; nothing is played");
    return clip;
}

// ---------------------------------------------------------------- music

void TLAudioManager::PlayMusic(const std::string& file) {
    if (file.empty()) return;
    if (m_music && m_music->File() == file) {
        // The playing track is not restarted; one halted by StopMusic starts again.
        const engine::AudioSource* source = m_music->Source();
        if (!source || source->IsPlaying()) return;
        m_music->Play();
        TraceSound("play", "music", *m_music);
        return;
    }
    // A missing track leaves the current one playing.
    if (!LoadClip(file)) return;
    // An existing music object is kept and switched to the new file; one is created only for the
    // first track. Either way the volume is set again before playing.
    if (m_music) {
        TraceSound("stop", "music", *m_music, "replaced");
        TLBaseAudio::ChangeBGMusic(*m_music, file);
    } else {
        m_music = TLBaseAudio::CreateBGMusic(file);
    }
    m_music->SetVolume(static_cast<float>(m_musicVolume) * kPercent);
    m_music->Play();
    TraceSound("play", "music", *m_music);
}

void TLAudioManager::StopMusic(const std::string& file) {
    if (file.empty() || !m_music) return;
    // A match on the last part of the name is enough, so "bgm" stops a track that was started as
    // "Audio/bgm".
    const bool current = m_music->File() == file || SoundName(m_music->File()) == SoundName(file);
    if (!current) return;
    // The music object stays in place after stopping, which is how PlayMusic can start the same
    // file again without creating a new one.
    m_music->Stop();
    TraceSound("stop", "music", *m_music, "stopped");
}

void TLAudioManager::SetMusicVolume(std::int32_t value) {
    if (value == m_musicVolume) return;
    m_musicVolume = value;
    if (m_music) m_music->SetVolume(static_cast<float>(value) * kPercent);
}

// ---------------------------------------------------------------- effects

void TLAudioManager::PlaySound(const std::string& file, bool loop) {
    if (file.empty()) return;
    // The two kinds are refused for different reasons. A loop is refused only if its name is
    // already running; at volume 0 it still starts, silently, so that raising the volume makes it
    // heard. A one-shot at volume 0 is dropped, as it would be over before that could matter.
    if (loop ? m_soundDic.contains(SoundName(file)) : m_soundVolume == 0) return;
    engine::AudioClip* clip = LoadClip(file);
    if (!clip) return;
    StartEffect(TLBaseAudio::CreateBGSound(engine::Ref<engine::AudioClip>(clip), file, loop, false), loop);
}

void TLAudioManager::PlaySound(const engine::Ref<engine::AudioClip>& clip, bool loop) {
    if (!clip) return;
    if (loop ? m_soundDic.contains(clip->Name()) : m_soundVolume == 0) return;
    // A sound started from a clip has no path, so its file is left empty and it is known by the
    // clip's name alone.
    StartEffect(TLBaseAudio::CreateBGSound(clip, std::string(), loop, false), loop);
}

// PushFront comes last because it takes the pointer away, leaving `sound` empty. The plain pointer
// stored for a loop stays valid, since moving ownership does not move the object. One-shots are
// not entered, so later volume changes do not reach them.
void TLAudioManager::StartEffect(std::unique_ptr<TLBaseAudio> sound, bool loop) {
    if (loop) m_soundDic[sound->Name()] = sound.get();
    sound->SetVolume(static_cast<float>(m_soundVolume) * kPercent);
    sound->Play();
    TraceSound("play", "sound", *sound);
    PushFront(std::move(sound));
}

void TLAudioManager::StopSound(const std::string& file) {
    if (!file.empty()) StopLoop(SoundName(file));
}

void TLAudioManager::StopSound(const engine::Ref<engine::AudioClip>& clip) {
    if (clip) StopLoop(clip->Name());
}

void TLAudioManager::StopLoop(const std::string& name) {
    const auto it = m_soundDic.find(name);
    if (it == m_soundDic.end()) return;
    TLBaseAudio* sound = it->second;
    // Dropping the name right away lets a new loop of the same name start before Update has
    // destroyed this one.
    m_soundDic.erase(it);
    sound->Stop();
    sound->MarkDelete();
    TraceSound("stop", "sound", *sound, "stopped");
}

void TLAudioManager::StopAllSound() {
    for (auto& [name, sound] : m_soundDic) {
        sound->Stop();
        sound->MarkDelete();
        TraceSound("stop", "sound", *sound, "stopped");
    }
    m_soundDic.clear();
}

void TLAudioManager::SetSoundVolume(std::int32_t value) {
    if (value == m_soundVolume) return;
    m_soundVolume = value;
    // Only running loops are adjusted here; one-shots keep the volume they started with.
    for (auto& [name, sound] : m_soundDic)
        sound->SetVolume(static_cast<float>(value) * kPercent);
}

const TLBaseAudio* TLAudioManager::FindLoop(std::string_view name) const {
    const auto it = m_soundDic.find(std::string(name));
    return it == m_soundDic.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- clean-up

void TLAudioManager::Update() {
    TLBaseAudio* sound = m_lists.get();
    while (sound) {
        // The successor is fetched first, because Unlink moves the Next link out of the sound and
        // the sound is then destroyed.
        TLBaseAudio* next = sound->Next.get();
        if (sound->IsDelete()) {
            std::unique_ptr<TLBaseAudio> gone = Unlink(*sound);
            // Sounds ended by StopLoop or StopAllSound were traced at that moment, so only those
            // that ended by themselves are reported here.
            if (!gone->WasStopped()) TraceSound("stop", "sound", *gone, "finished");
            ForgetLoop(*gone);
            gone->Destroy();
        }
        sound = next;
    }
}

void TLAudioManager::PushFront(std::unique_ptr<TLBaseAudio> sound) {
    // The old head's back link is set while m_lists still owns it; after the move below, m_lists
    // is empty.
    if (m_lists) m_lists->Prev = sound.get();
    sound->Prev = nullptr;
    sound->Next = std::move(m_lists);
    m_lists = std::move(sound);
}

std::unique_ptr<TLBaseAudio> TLAudioManager::Unlink(TLBaseAudio& sound) {
    // `holder` is whichever pointer owns the sound: its predecessor's Next, or m_lists for the
    // first. Taking B out of A, B, C moves B out of A's Next, puts C there, and points C back to
    // A. The caller receives B and decides when it dies.
    std::unique_ptr<TLBaseAudio>& holder = sound.Prev ? sound.Prev->Next : m_lists;
    std::unique_ptr<TLBaseAudio> owned = std::move(holder);
    holder = std::move(owned->Next);
    if (holder) holder->Prev = owned->Prev;
    owned->Prev = nullptr;
    return owned;
}

// A loop that ended without being stopped (its source went away) must not stay registered:
// its name would be blocked for good and the entry would point at a freed sound.
void TLAudioManager::ForgetLoop(const TLBaseAudio& sound) {
    std::erase_if(m_soundDic, [&sound](const auto& entry) { return entry.second == &sound; });
}

void TLAudioManager::TraceSound(const char* action, const char* kind, const TLBaseAudio& sound,
                                const char* reason) {
    // Checked first so that no JSON is built while tracing is off.
    if (!engine::Trace::Enabled()) return;
    nlohmann::json fields = {
        {"action", action}, {"kind", kind}, {"name", sound.Name()}, {"file", sound.File()}};
    // The loop flag is read from the source, so the field is left out when the sound no longer has
    // one.
    if (const engine::AudioSource* source = sound.Source()) fields["loop"] = source->Loop();
    if (reason) fields["reason"] = reason;
    engine::Trace::Emit("audio", std::move(fields));
}
