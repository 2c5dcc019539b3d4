/*
 * Starts a sound by id on entry and, for a loop with stopOnExit, stops it on exit, both through
 * m_AudioCtrl.
 */
#include "game/actions/KHAudioIDPlay.h"

#include "game/actions/KHAudioCtrlOf.h"

#include "framework/audio/KHAudioCtrl.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHAudioIDPlay::OnEnter() {
    KHAudioCtrlOf::Take(Owner(), m_AudioCtrl)
        .PlaySFXFSMAction(audioID.Value(), delayTime.Value(), isLoop.Value());
    Finish();
}

void KHAudioIDPlay::OnExit() {
    if (!isLoop.Value() || !stopOnExit.Value()) return;
    // Uses the remembered handle instead of Take, so leaving the state does not add a control.
    if (KHAudioCtrl* ctrl = m_AudioCtrl.Get()) ctrl->StopLoopSFX(audioID.Value());
}

void KHAudioIDPlay::Register() {
    engine::FsmActionBuilder<KHAudioIDPlay>("KHAudioIDPlay")
        .Param("audioID", &KHAudioIDPlay::audioID)
        .Param("isLoop", &KHAudioIDPlay::isLoop)
        .Param("delayTime", &KHAudioIDPlay::delayTime)
        .Param("stopOnExit", &KHAudioIDPlay::stopOnExit);
}
