/*
 * Delivers an event by the target's kind: to the sender's own machine, to the machines of an
 * object, or to every live one. The count returned tells the sender whether anybody was reached.
 */
#include "engine/fsm/FsmEventTarget.h"

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/StateMachine.h"

namespace engine {

FsmEventTarget FsmEventTarget::Broadcast() {
    FsmEventTarget t;
    t.kind_ = Kind::Broadcast;
    return t;
}

FsmEventTarget FsmEventTarget::ToObject(Ref<GameObject> object, std::string machineName) {
    FsmEventTarget t;
    t.kind_ = Kind::Object;
    t.object_.Set(Ref<GameObject>(std::move(object)));
    t.machineName_ = std::move(machineName);
    return t;
}

int FsmEventTarget::Send(const FsmAction& sender, std::string_view event) const {
    switch (kind_) {
    case Kind::Self:
        sender.Machine().SendEvent(event);
        return 1;
    case Kind::Broadcast:
        return StateMachine::Broadcast(event);
    case Kind::Object: {
        GameObject* object = object_.Value().Get();
        // An unset or vanished object is no error: nobody receives the event and the count is 0.
        if (!object) return 0;
        if (!machineName_.empty()) {
            StateMachine* machine = StateMachine::Find(*object, machineName_);
            if (!machine) return 0;
            machine->SendEvent(event);
            return 1;
        }
        // Collected first: a receiver may add machines to the object.
        std::vector<StateMachine*> machines;
        object->GetComponents(machines);
        for (StateMachine* m : machines)
            m->SendEvent(event);
        // Counts the machines collected before sending: with two on the object the result is 2,
        // even if the first receiver adds a third.
        return static_cast<int>(machines.size());
    }
    }
    return 0;
}

} // namespace engine
