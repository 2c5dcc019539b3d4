#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmParam.h"

namespace engine {

// Writes a line to the log ("info", "warning" or "error").
class FsmLog : public FsmAction {
public:
    FsmString text;
    FsmString level{std::string("info")};

    void OnEnter() override;
};

} // namespace engine
