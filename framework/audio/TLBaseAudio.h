#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

// One sound of the audio manager: an audio source on the manager's audio root and the clip it
// plays. The manager's list of effects owns its entries through Next; Prev only points back.
class TLBaseAudio {
public:
    std::unique_ptr<TLBaseAudio> Next;
    TLBaseAudio* Prev = nullptr;

    TLBaseAudio() = default;
    TLBaseAudio(const TLBaseAudio&) = delete;
    TLBaseAudio& operator=(const TLBaseAudio&) = delete;

    static std::unique_ptr<TLBaseAudio> CreateBGMusic(const std::string& file);
    static void ChangeBGMusic(TLBaseAudio& sound, const std::string& file);
    static std::unique_ptr<TLBaseAudio> CreateBGSound(const std::string& file, bool loop, bool playOnAwake);
    static std::unique_ptr<TLBaseAudio> CreateBGSound(const engine::Ref<engine::AudioClip>& clip,
                                                      const std::string& file, bool loop, bool playOnAwake);

    void Init(const std::string& file, bool loop, bool playOnAwake);
    void Init(const engine::Ref<engine::AudioClip>& clip, const std::string& file, bool loop,
              bool playOnAwake);
    void Play();
    void Stop();
    // Stops and removes the source. Called once the sound is out of the list; the owner frees it.
    void Destroy();

    // Due for clean-up: a loop stopped through the manager, or any sound no longer playing.
    bool IsDelete() const;
    void MarkDelete() { m_isDelete = true; }
    bool WasStopped() const { return m_isDelete; }
    float Volume() const;
    void SetVolume(float volume);
    const std::string& File() const { return m_file; }
    const std::string& Name() const { return m_name; }
    engine::AudioSource* Source() const { return m_AudioSource.Get(); }

private:
    void AttachClip(const engine::Ref<engine::AudioClip>& clip, const std::string& file, bool loop,
                    bool playOnAwake);

    engine::Ref<engine::AudioSource> m_AudioSource;
    engine::Ref<engine::AudioClip> m_asset;
    std::string m_file;
    std::string m_name;
    bool m_isDelete = false;
};
