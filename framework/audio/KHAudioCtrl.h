#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <map>
#include <string>

// An object's effects for the level scripts: plays sounds by id from the audio folder, maybe
// after a delay, and stops the loops it started when the object is switched off.
class KHAudioCtrl : public engine::Component {
public:
    // Delays at or below this play at once.
    static constexpr float ImmediateDelay = 0.00001f;

    // The resource folder of sounds played by id, "Audio/" unless the game's settings say otherwise.
    static const std::string& AudioRootPath();
    static void SetAudioRootPath(std::string path);

    void PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop);
    void PlaySFX(const std::string& audioID);
    void PlayLoopSFX(const std::string& audioID);
    void StopLoopSFX(const std::string& audioID);
    void PlaySoundFSMAction(const engine::Ref<engine::AudioClip>& clip, float delayTime, bool loop);
    void PlaySound(const engine::Ref<engine::AudioClip>& clip);
    void PlayLoopSound(const engine::Ref<engine::AudioClip>& clip);
    void StopLoopSound(const engine::Ref<engine::AudioClip>& clip);

    void OnDisable() override;

    // The loops this component started and has not stopped, by clip name.
    const std::map<std::string, engine::Ref<engine::AudioClip>>& Sounds() const { return m_sounds; }

    static void Register();

private:
    void playSound(const engine::Ref<engine::AudioClip>& clip, bool loop);
    void playAfter(const engine::Ref<engine::AudioClip>& clip, float delayTime, bool loop);
    engine::Routine DelayedPlay(engine::Ref<engine::AudioClip> clip, float delayTime, bool loop);
    static engine::Ref<engine::AudioClip> ClipById(const std::string& audioID);

    std::map<std::string, engine::Ref<engine::AudioClip>> m_sounds;
};
