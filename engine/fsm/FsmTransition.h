#pragma once

#include <string>

namespace engine {

class FsmState;

// On `event`, go to the state named `target` (resolved to `to` when the machine starts).
struct FsmTransition {
    std::string event;
    std::string target;
    FsmState* to = nullptr;
};

} // namespace engine
