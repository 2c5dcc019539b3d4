#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

class KHAudioCtrl;

// KHAudioIDPlay with a sound clip instead of an id.
class KHAudioPlay : public engine::FsmAction {
public:
    engine::FsmObject audioClip = engine::FsmObject::None();
    engine::FsmBool isLoop{false};
    engine::FsmFloat delayTime{0.0f};
    engine::FsmBool stopOnExit{false};

    void OnEnter() override;
    void OnExit() override;

    static void Register();

private:
    // The clip, or none (with one warning) when the parameter holds something that is not one.
    engine::Ref<engine::AudioClip> clip();

    engine::Ref<KHAudioCtrl> m_AudioCtrl;
    bool m_warnedNotAClip = false;
};
