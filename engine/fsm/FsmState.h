#pragma once

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmTransition.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StateMachine;

// A named state: its actions, run in order, and the transitions that leave it.
class FsmState {
public:
    FsmState(StateMachine& machine, std::string name);

    const std::string& Name() const { return name_; }
    StateMachine& Machine() const { return *machine_; }

    FsmAction& AddAction(std::unique_ptr<FsmAction> action);
    template <class T, class... A> T& Add(A&&... args) {
        return static_cast<T&>(AddAction(std::make_unique<T>(std::forward<A>(args)...)));
    }
    // Adds a transition: on `event` go to `target`.
    FsmState& On(std::string event, std::string target);

    const std::vector<std::unique_ptr<FsmAction>>& Actions() const { return actions_; }
    const std::vector<FsmTransition>& Transitions() const { return transitions_; }
    const FsmTransition* FindTransition(std::string_view event) const;

private:
    friend class StateMachine;
    StateMachine* machine_;
    std::string name_;
    std::vector<std::unique_ptr<FsmAction>> actions_;
    std::vector<FsmTransition> transitions_;
};

} // namespace engine
