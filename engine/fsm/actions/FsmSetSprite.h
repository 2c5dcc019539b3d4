#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Shows another sprite on an object (through FsmSpriteHook).
class FsmSetSprite : public FsmAction {
public:
    FsmOwnerOrObject gameObject;
    FsmObject sprite;

    void OnEnter() override;
};

} // namespace engine
