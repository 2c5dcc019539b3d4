/*
 * Asks the audio manager to play au_name and finishes on entry, even when there is no audio
 * manager.
 */
#include "game/actions/UboChangeBGM.h"

#include "framework/audio/TLAudioManager.h"

#include "engine/fsm/FsmActionBuilder.h"

void UboChangeBGM::OnEnter() {
    if (TLAudioManager::SP) TLAudioManager::SP->PlayMusic(au_name.Value());
    Finish();
}

void UboChangeBGM::Register() {
    engine::FsmActionBuilder<UboChangeBGM>("UboChangeBGM").Param("au_name", &UboChangeBGM::au_name);
}
