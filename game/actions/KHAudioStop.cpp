/*
 * Stops the clip held by audioClip; when that is no sound clip or there is no audio manager, it
 * finishes without stopping anything.
 */
#include "game/actions/KHAudioStop.h"

#include "framework/audio/TLAudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/fsm/FsmActionBuilder.h"

void KHAudioStop::OnEnter() {
    const auto clip = audioClip.Value().As<engine::AudioClip>();
    if (clip && TLAudioManager::SP) TLAudioManager::SP->StopSound(clip);
    Finish();
}

void KHAudioStop::Register() {
    engine::FsmActionBuilder<KHAudioStop>("KHAudioStop").Param("audioClip", &KHAudioStop::audioClip);
}
