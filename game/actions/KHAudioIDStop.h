#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Stops a sound of the audio folder by id through the audio manager (the object's KHAudioCtrl
// keeps its record of a loop). An id naming no sound keeps the state from finishing.
class KHAudioIDStop : public engine::FsmAction {
public:
    engine::FsmString audioID;

    void OnEnter() override;

    static void Register();
};
