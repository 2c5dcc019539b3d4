#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

// Destroys the object, at once or `delay` seconds of game time later (even when the state, or
// the machine's object, is gone by then).
class KHDestroySelf : public engine::FsmAction {
public:
    engine::FsmOwnerOrObject gameObject;
    engine::FsmFloat delay{0.0f};

    void OnEnter() override;

    static void Register();

private:
    static engine::Routine destroyAfter(engine::Ref<engine::GameObject> target, float seconds);
};
