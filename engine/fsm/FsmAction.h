#pragma once

#include <string>
#include <string_view>

namespace engine {

class FsmEventTarget;
class FsmOwnerOrObject;
class FsmState;
class FsmVariable;
class GameObject;
class StateMachine;

// One step of a state. The machine calls the hooks; an action never calls them itself.
// An action that finished still receives events and its exit hook while its state is active.
class FsmAction {
public:
    FsmAction() = default;
    virtual ~FsmAction() = default;
    FsmAction(const FsmAction&) = delete;
    FsmAction& operator=(const FsmAction&) = delete;

    // Gives the parameters their defaults; called when the action is made, before a file sets them.
    virtual void Reset() {}
    // Once, when the owning machine prepares its actions (before it enters its first state).
    virtual void OnInit() {}
    virtual void OnEnter() {}
    // Every frame while the state is active and the action has not finished.
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    // Every event the owning machine receives while the state is active; true consumes it.
    virtual bool OnEvent(std::string_view /*event*/) { return false; }

    void Finish();
    bool Finished() const { return finished_; }

    StateMachine& Machine() const { return *machine_; }
    FsmState& State() const { return *state_; }
    GameObject& Owner() const;
    // The name the action is registered under ("" for actions made in code and never registered).
    const std::string& TypeName() const;

    void SendEvent(std::string_view event) const;
    void SendEvent(const FsmEventTarget& target, std::string_view event) const;
    GameObject* Resolve(const FsmOwnerOrObject& object) const;
    // A variable of the owning machine, else a global of that name; null when neither exists.
    FsmVariable* FindVariable(std::string_view name) const;
    // Where the action sits, for messages: "file: object 'a/b': machine 'M': state 'S': action 'A'"
    // (the file only for machines read from one).
    std::string Place() const;
    // Logs a warning that starts with the action's place, so an author can find it.
    void Warning(std::string_view line) const;

private:
    friend class FsmState;
    friend class FsmLoader;
    friend class StateMachine;
    StateMachine* machine_ = nullptr;
    FsmState* state_ = nullptr;
    const std::string* typeName_ = nullptr;
    bool finished_ = false;
};

} // namespace engine
