#pragma once

namespace engine {

// The engine's own actions, for level authors (names in docs/state-machines.md).
class FsmGenericActions {
public:
    static void Register();
};

} // namespace engine
