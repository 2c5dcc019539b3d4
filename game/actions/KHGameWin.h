#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

// Ends the level as won (recorded, the next level opens) and shows its panel, with `sprite` as the panel's
// image when set.
class KHGameWin : public engine::FsmAction {
public:
    engine::FsmObject sprite = engine::FsmObject::None();

    void OnEnter() override;

    // The same end without a level script (the debug verb win).
    static void Run(const engine::Ref<engine::Object>& sprite = {});

    static void Register();
};
