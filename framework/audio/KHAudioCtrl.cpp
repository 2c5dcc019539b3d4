/*
 * Plays effects for one object through the shared TLAudioManager and remembers the loops it asked
 * for. The public play calls end in playSound, either directly or through playAfter and its
 * delayed routine. Loops are kept in m_sounds by clip name, which lets the stop calls and
 * OnDisable end only what was started here. One-shots are not recorded and run to their end.
 */
#include "framework/audio/KHAudioCtrl.h"

#include "framework/audio/TLAudioManager.h"

#include "engine/resources/TypeBuilder.h"

#include <algorithm>

namespace {
// A static inside a function is built on first use, so the path is ready even if another static
// object's constructor asks for it.
std::string& RootPath() {
    static std::string path = "Audio/";
    return path;
}
} // namespace

const std::string& KHAudioCtrl::AudioRootPath() {
    return RootPath();
}
void KHAudioCtrl::SetAudioRootPath(std::string path) {
    RootPath() = std::move(path);
}

engine::Ref<engine::AudioClip> KHAudioCtrl::ClipById(const std::string& audioID) {
    // The id is appended as it stands: "Audio/" and "door" give "Audio/door". A root path meant as
    // a folder must therefore end with its slash.
    return engine::Ref<engine::AudioClip>(TLAudioManager::LoadClip(AudioRootPath() + audioID));
}

void KHAudioCtrl::playSound(const engine::Ref<engine::AudioClip>& clip, bool loop) {
    if (!clip || !TLAudioManager::SP) return;
    // Asking again for a loop this component already holds is ignored; stopping it clears the
    // entry and lets it start anew.
    if (loop && m_sounds.contains(clip->Name())) return;
    TLAudioManager::SP->PlaySound(clip, loop);
    if (loop) m_sounds.emplace(clip->Name(), clip);
}

void KHAudioCtrl::playAfter(const engine::Ref<engine::AudioClip>& clip, float delayTime, bool loop) {
    if (!clip) return;
    if (delayTime <= ImmediateDelay)
        playSound(clip, loop);
    else
        StartRoutine(DelayedPlay(clip, delayTime, loop));
}

// The clip is taken by value because the routine outlives the call that started it; a reference
// could dangle by the time the wait ends.
engine::Routine KHAudioCtrl::DelayedPlay(engine::Ref<engine::AudioClip> clip, float delayTime, bool loop) {
    co_await engine::Wait::Seconds(delayTime);
    playSound(clip, loop);
}

void KHAudioCtrl::PlaySFXFSMAction(const std::string& audioID, float delayTime, bool loop) {
    playAfter(ClipById(audioID), delayTime, loop);
}

void KHAudioCtrl::PlaySFX(const std::string& audioID) {
    playSound(ClipById(audioID), false);
}
void KHAudioCtrl::PlayLoopSFX(const std::string& audioID) {
    playSound(ClipById(audioID), true);
}

void KHAudioCtrl::StopLoopSFX(const std::string& audioID) {
    // Loops are recorded by clip name, which is the id's last part when the id names a subfolder.
    const auto it = m_sounds.find(TLAudioManager::SoundName(audioID));
    if (it == m_sounds.end()) return;
    // The entry is erased last, since StopSound is handed the clip stored in it.
    if (TLAudioManager::SP) TLAudioManager::SP->StopSound(it->second);
    m_sounds.erase(it);
}

void KHAudioCtrl::PlaySoundFSMAction(const engine::Ref<engine::AudioClip>& clip, float delayTime, bool loop) {
    playAfter(clip, delayTime, loop);
}

void KHAudioCtrl::PlaySound(const engine::Ref<engine::AudioClip>& clip) {
    playSound(clip, false);
}
void KHAudioCtrl::PlayLoopSound(const engine::Ref<engine::AudioClip>& clip) {
    playSound(clip, true);
}

void KHAudioCtrl::StopLoopSound(const engine::Ref<engine::AudioClip>& clip) {
    if (!clip) return;
    // The search compares the clips themselves, not the names they are filed under, so a different
    // clip with the same name does not match.
    const auto it =
        std::find_if(m_sounds.begin(), m_sounds.end(), [&clip](const auto& e) { return e.second == clip; });
    if (it == m_sounds.end()) return;
    if (TLAudioManager::SP) TLAudioManager::SP->StopSound(clip);
    m_sounds.erase(it);
}

void KHAudioCtrl::OnDisable() {
    if (TLAudioManager::SP)
        for (const auto& [name, clip] : m_sounds)
            TLAudioManager::SP->StopSound(clip);
    m_sounds.clear();
}

void KHAudioCtrl::Register() {
    // The names bound here are for the calls that take nothing but an id.
    engine::TypeBuilder<KHAudioCtrl>("KHAudioCtrl")
        .Method("PlaySFX", &KHAudioCtrl::PlaySFX)
        .Method("PlayLoopSFX", &KHAudioCtrl::PlayLoopSFX)
        .Method("StopLoopSFX", &KHAudioCtrl::StopLoopSFX);
}
