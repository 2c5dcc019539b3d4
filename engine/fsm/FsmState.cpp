/*
 * Builds a state's list of actions and its leaving transitions. AddAction points each action back
 * at its state, which the machine compares with its active state.
 */
#include "engine/fsm/FsmState.h"

namespace engine {

FsmState::FsmState(StateMachine& machine, std::string name) : machine_(&machine), name_(std::move(name)) {}

FsmAction& FsmState::AddAction(std::unique_ptr<FsmAction> action) {
    action->machine_ = machine_;
    action->state_ = this;
    actions_.push_back(std::move(action));
    return *actions_.back();
}

FsmState& FsmState::On(std::string event, std::string target) {
    transitions_.push_back({std::move(event), std::move(target), nullptr});
    return *this;
}

// The first match wins: a second transition on the same event is never returned.
const FsmTransition* FsmState::FindTransition(std::string_view event) const {
    for (const FsmTransition& t : transitions_)
        if (t.event == event) return &t;
    return nullptr;
}

} // namespace engine
