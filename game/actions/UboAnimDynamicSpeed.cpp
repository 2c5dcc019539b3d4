/*
 * Finds the animator on the resolved object at entry and compounds its speed with each apply(),
 * which relies on its callers having checked m_Animator.
 */
#include "game/actions/UboAnimDynamicSpeed.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fsm/FsmActionBuilder.h"

void UboAnimDynamicSpeed::OnEnter() {
    engine::GameObject* object = Resolve(gameObject);
    m_Animator = engine::Ref<engine::Animator>(object ? object->GetComponent<engine::Animator>() : nullptr);
    if (!m_Animator) {
        Finish();
        return;
    }
    m_CurSpeed = speed.Value();
    m_Factor = 1 + Acceleration.Value();
    apply();
}

void UboAnimDynamicSpeed::OnUpdate() {
    // Checked again on every update because the animator can be destroyed while the state is
    // active.
    if (!m_Animator) {
        Finish();
        return;
    }
    apply();
}

void UboAnimDynamicSpeed::apply() {
    // With speed 2 and Acceleration 0.5 the factor is 1.5, so entry sets 3 and the first update
    // 4.5.
    m_CurSpeed *= m_Factor;
    m_Animator->SetSpeed(m_CurSpeed);
}

void UboAnimDynamicSpeed::Register() {
    engine::FsmActionBuilder<UboAnimDynamicSpeed>("UboAnimDynamicSpeed")
        .Param("gameObject", &UboAnimDynamicSpeed::gameObject)
        .Param("speed", &UboAnimDynamicSpeed::speed)
        .Param("Acceleration", &UboAnimDynamicSpeed::Acceleration);
}
