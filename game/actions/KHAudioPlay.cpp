/*
 * Plays the clip held by audioClip on entry and stops a loop on exit, with clip() checking the
 * parameter's type both times.
 */
#include "game/actions/KHAudioPlay.h"

#include "game/actions/KHAudioCtrlOf.h"

#include "framework/audio/KHAudioCtrl.h"

#include "engine/fsm/FsmActionBuilder.h"

engine::Ref<engine::AudioClip> KHAudioPlay::clip() {
    const engine::Ref<engine::Object> value = audioClip.Value();
    auto sound = value.As<engine::AudioClip>();
    // An unset parameter gives no warning; only an object of another type does.
    if (value && !sound && !m_warnedNotAClip) {
        Warning("audioClip '" + value->Name() + "' is not a sound clip; nothing plays");
        m_warnedNotAClip = true;
    }
    return sound;
}

void KHAudioPlay::OnEnter() {
    KHAudioCtrlOf::Take(Owner(), m_AudioCtrl).PlaySoundFSMAction(clip(), delayTime.Value(), isLoop.Value());
    Finish();
}

void KHAudioPlay::OnExit() {
    if (!isLoop.Value() || !stopOnExit.Value()) return;
    // The parameter is read again here, so it must still hold the clip started on entry for that
    // loop to stop.
    if (KHAudioCtrl* ctrl = m_AudioCtrl.Get()) ctrl->StopLoopSound(clip());
}

void KHAudioPlay::Register() {
    engine::FsmActionBuilder<KHAudioPlay>("KHAudioPlay")
        .Param("audioClip", &KHAudioPlay::audioClip)
        .Param("isLoop", &KHAudioPlay::isLoop)
        .Param("delayTime", &KHAudioPlay::delayTime)
        .Param("stopOnExit", &KHAudioPlay::stopOnExit);
}
