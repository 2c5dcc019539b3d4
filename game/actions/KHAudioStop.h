#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Stops a sound clip through the audio manager.
class KHAudioStop : public engine::FsmAction {
public:
    engine::FsmObject audioClip = engine::FsmObject::None();

    void OnEnter() override;

    static void Register();
};
