/*
 * Switches state machines by state name, so that starting one puts the other two back to rest. The
 * three animator methods pass their fixed index to activate, while AllEnd rests the whole list.
 */
#include "game/levels/DVL16Ctrl.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

void DVL16Ctrl::Awake() {
    if (FsmComponent.size() < MachineCount)
        engine::Log::Warning("DVL16Ctrl on '" + gameObject().Path() + "' has " +
                             std::to_string(FsmComponent.size()) +
                             " machines of the three it switches; the missing ones are skipped");
}

void DVL16Ctrl::AllEnd() {
    for (const auto& machine : FsmComponent)
        KHHelpUtils::ChangeFSMState(machine.Get(), RestState);
}

// The chosen machine goes active before the others are rested. With index 1 of three, machine 1
// enters "S 2", then 0 and 2 enter "S 1"; with two in the list, index 2 activates none and rests
// both.
void DVL16Ctrl::activate(std::size_t index) {
    if (index < FsmComponent.size()) KHHelpUtils::ChangeFSMState(FsmComponent[index].Get(), ActiveState);
    for (std::size_t i = 0; i < MachineCount && i < FsmComponent.size(); ++i)
        if (i != index) KHHelpUtils::ChangeFSMState(FsmComponent[i].Get(), RestState);
}

void DVL16Ctrl::Register() {
    engine::TypeBuilder<DVL16Ctrl>("DVL16Ctrl")
        .Field("FsmComponent", &DVL16Ctrl::FsmComponent)
        .Method("AllEnd", &DVL16Ctrl::AllEnd)
        .Method("OnAnimatorStart1", &DVL16Ctrl::OnAnimatorStart1)
        .Method("OnAnimatorStart2", &DVL16Ctrl::OnAnimatorStart2)
        .Method("OnAnimatorStart3", &DVL16Ctrl::OnAnimatorStart3);
}
