#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace engine {
class StateMachine;
}

// A registry of machines that level assets fill themselves; ChangeFSMState switches a registered
// machine and ignores the others. SP is the most recently created controller (empty once it is
// gone). Machines are kept by their instance id with a weak handle.
class KHFsmController : public engine::Component {
public:
    static constexpr std::size_t Capacity = 64;

    static KHFsmController* SP() { return s_Instance.Get(); }

    void Awake() override;

    void AddFsm(engine::StateMachine* fsm);
    void RemoveFsm(engine::StateMachine* fsm);
    void ChangeFSMState(engine::StateMachine* fsm, const std::string& stateName);
    bool Has(const engine::StateMachine* fsm) const;

    static void Register();

private:
    static inline engine::Ref<KHFsmController> s_Instance;
    std::unordered_map<std::int32_t, engine::Ref<engine::StateMachine>> m_Fsms;
};
