/*
 * Loads the clip behind an id and has the audio manager stop it.
 */
#include "game/actions/KHAudioIDStop.h"

#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioManager.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHAudioIDStop::OnEnter() {
    engine::AudioClip* clip = TLAudioManager::LoadClip(KHAudioCtrl::AudioRootPath() + audioID.Value());
    if (!clip) return;
    // A missing audio manager only skips the stop; unlike a missing clip, it still lets the action
    // finish.
    if (TLAudioManager::SP) TLAudioManager::SP->StopSound(engine::Ref<engine::AudioClip>(clip));
    Finish();
}

void KHAudioIDStop::Register() {
    engine::FsmActionBuilder<KHAudioIDStop>("KHAudioIDStop").Param("audioID", &KHAudioIDStop::audioID);
}
