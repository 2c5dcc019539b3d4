#pragma once

#include "engine/core/Ref.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

class KHAudioCtrl;

// Plays a sound of the audio folder by id through the owning object's KHAudioCtrl, maybe after
// a delay (which leaving the state does not cancel) and maybe looping; a loop with stopOnExit
// stops when the state is left.
class KHAudioIDPlay : public engine::FsmAction {
public:
    engine::FsmString audioID;
    engine::FsmBool isLoop{false};
    engine::FsmFloat delayTime{0.0f};
    engine::FsmBool stopOnExit{false};

    void OnEnter() override;
    void OnExit() override;

    static void Register();

private:
    engine::Ref<KHAudioCtrl> m_AudioCtrl;
};
