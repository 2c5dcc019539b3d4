#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Puts an item into the bag on entry, normally without its close-up.
class DVAddItem : public engine::FsmAction {
public:
    engine::FsmInt ItemID;

    void OnEnter() override;

    static void Register();

private:
    bool m_warnedUnknownItem = false;
};
