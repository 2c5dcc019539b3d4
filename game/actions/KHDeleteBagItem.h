#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Takes an item out of the bag on entry: one piece, or the whole pile with deleteAll.
class KHDeleteBagItem : public engine::FsmAction {
public:
    engine::FsmInt itemID;
    engine::FsmBool deleteAll{false};

    void OnEnter() override;

    static void Register();

private:
    bool m_warnedUnknownItem = false;
};
