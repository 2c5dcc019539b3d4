/*
 * Links an action to the machine and state it runs in, and routes its events, lookups and messages
 * through them. Sending to the own machine, Owner and FindVariable need the machine to be set,
 * while Finish and Place also work without one.
 */
#include "engine/fsm/FsmAction.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/FsmEventTarget.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmState.h"
#include "engine/fsm/StateMachine.h"

namespace engine {

void FsmAction::Finish() {
    if (finished_) return;
    // Set before the machine is told, so a second Finish made during that call returns at once.
    finished_ = true;
    if (machine_) machine_->ActionFinished(*this);
}

GameObject& FsmAction::Owner() const {
    return machine_->gameObject();
}

const std::string& FsmAction::TypeName() const {
    // Static, so the returned reference stays valid for an unregistered action.
    static const std::string none;
    return typeName_ ? *typeName_ : none;
}

void FsmAction::SendEvent(std::string_view event) const {
    machine_->SendEvent(event);
}

void FsmAction::SendEvent(const FsmEventTarget& target, std::string_view event) const {
    target.Send(*this, event);
}

GameObject* FsmAction::Resolve(const FsmOwnerOrObject& object) const {
    return object.Resolve(*this);
}

FsmVariable* FsmAction::FindVariable(std::string_view name) const {
    // The machine's own variable hides a global of the same name. A global comes back as a raw
    // pointer, which does not keep it alive.
    if (FsmVariable* own = machine_->FindVariable(name)) return own;
    return FsmGlobals::Find(name).get();
}

std::string FsmAction::Place() const {
    if (!machine_) return "action '" + TypeName() + "'";
    std::string where;
    if (!machine_->SourceFile().empty()) where = machine_->SourceFile() + ": ";
    where += "object '" + Owner().Path() + "': machine '" + machine_->MachineName() + "'";
    if (state_) where += ": state '" + state_->Name() + "'";
    if (!TypeName().empty()) where += ": action '" + TypeName() + "'";
    return where;
}

void FsmAction::Warning(std::string_view line) const {
    Log::Warning(Place() + ": " + std::string(line));
}

} // namespace engine
