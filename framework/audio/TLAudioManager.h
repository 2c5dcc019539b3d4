#pragma once

#include "framework/audio/TLBaseAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class GameObject;
}

// The application's music and sound effects. One music track loops at a time; effects are
// one-shots, gone once finished, or loops registered by sound name until stopped. Every
// source lives on the audio root, the director's persistent object, so sound crosses scenes.
class TLAudioManager {
public:
    static inline TLAudioManager* SP = nullptr;

    explicit TLAudioManager(engine::GameObject& audioRoot);
    ~TLAudioManager();
    TLAudioManager(const TLAudioManager&) = delete;
    TLAudioManager& operator=(const TLAudioManager&) = delete;

    void PlayMusic(const std::string& file);
    void StopMusic(const std::string& file);
    void PlaySound(const std::string& file, bool loop);
    void PlaySound(const engine::Ref<engine::AudioClip>& clip, bool loop);
    void StopSound(const std::string& file);
    void StopSound(const engine::Ref<engine::AudioClip>& clip);
    void StopAllSound();

    std::int32_t MusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(std::int32_t value);
    std::int32_t SoundVolume() const { return m_soundVolume; }
    void SetSoundVolume(std::int32_t value);
    engine::GameObject* AudioRoot() const { return m_audioRoot.Get(); }

    // Per frame, from the director: frees the effects that finished or were stopped.
    void Update();

    // The sound name a path is registered under: its last part.
    static std::string SoundName(std::string_view file) {
        return std::string(engine::AudioClip::NameOfPath(file));
    }
    // The clip at a sound path; a missing one plays nothing and says so once per request.
    static engine::AudioClip* LoadClip(const std::string& file);

    // Read-only views for inspection.
    const TLBaseAudio* Music() const { return m_music.get(); }
    const TLBaseAudio* Lists() const { return m_lists.get(); }
    const TLBaseAudio* FindLoop(std::string_view name) const;

private:
    void StartEffect(std::unique_ptr<TLBaseAudio> sound, bool loop);
    void StopLoop(const std::string& name);
    void PushFront(std::unique_ptr<TLBaseAudio> sound);
    std::unique_ptr<TLBaseAudio> Unlink(TLBaseAudio& sound);
    void ForgetLoop(const TLBaseAudio& sound);
    static void TraceSound(const char* action, const char* kind, const TLBaseAudio& sound,
                           const char* reason = nullptr);

    std::unique_ptr<TLBaseAudio> m_music;
    // Loops by sound name; the entries are owned by m_lists.
    std::unordered_map<std::string, TLBaseAudio*> m_soundDic;
    engine::Ref<engine::GameObject> m_audioRoot;
    std::int32_t m_musicVolume = 100;
    std::int32_t m_soundVolume = 100;
    std::unique_ptr<TLBaseAudio> m_lists; // newest first
};
