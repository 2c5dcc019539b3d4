#pragma once

#include "engine/core/Ref.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

namespace engine {
class Animator;
}

// Speeds an animator up (or down) geometrically: the playback speed is multiplied by
// 1 + Acceleration on entry and again every frame while the state is active.
class UboAnimDynamicSpeed : public engine::FsmAction {
public:
    engine::FsmOwnerOrObject gameObject;
    engine::FsmFloat speed{1.0f};
    engine::FsmFloat Acceleration{0.0f};

    void OnEnter() override;
    void OnUpdate() override;

    static void Register();

private:
    void apply();

    engine::Ref<engine::Animator> m_Animator;
    float m_CurSpeed = 1;
    float m_Factor = 1;
};
