/*
 * Listens on the target's drop component while the state is active. A drop writes the item's id
 * into an int variable of a machine on the target, sets whether the item is deleted and sends
 * Event. Claims counted per component let several actions share one.
 */
#include "game/actions/KHItemDrop.h"

#include "game/actions/KHListenClaims.h"
#include "game/inventory/KHItemDragDataObject.h"
#include "game/inventory/KHItemDropComponent.h"

#include "engine/core/GameObject.h"
#include "engine/fsm/FsmActionBuilder.h"
#include "engine/fsm/FsmVariable.h"
#include "engine/fsm/StateMachine.h"

KHItemDrop::~KHItemDrop() {
    // Covers an action destroyed without OnExit, which would otherwise leave a handler bound to a
    // dead object.
    stopListening();
}

void KHItemDrop::OnEnter() {
    // Entering twice without an exit would otherwise leave the earlier claim and handler behind.
    stopListening();
    go = engine::Ref<engine::GameObject>(Resolve(gameObject));
    if (engine::GameObject* target = go.Get()) {
        KHItemDropComponent& drop = KHItemDropComponent::Get(*target);
        m_ItemDropComponent = engine::Ref<KHItemDropComponent>(&drop);
        // Kept beside the handle so the claim can be released even when the component is already
        // gone.
        m_ItemDropComponentId = drop.InstanceId();
        KHListenClaims::Claim(m_ItemDropComponentId);
        drop.RaycasetValid = true;
        drop.OnDropHandle.Add(KHItemDropComponent::DropHandler::Bind<&KHItemDrop::onDrop>(this));
    }
    Finish();
}

void KHItemDrop::OnExit() {
    stopListening();
}

void KHItemDrop::stopListening() {
    // Zero means no claim is held, so repeated calls do nothing.
    if (m_ItemDropComponentId == 0) return;
    const bool last = KHListenClaims::Release(m_ItemDropComponentId);
    m_ItemDropComponentId = 0;
    if (KHItemDropComponent* drop = m_ItemDropComponent.Get()) {
        // With two actions on one component, the first to leave keeps drops enabled for the other.
        if (last) drop->RaycasetValid = false;
        drop->OnDropHandle.Remove(KHItemDropComponent::DropHandler::Bind<&KHItemDrop::onDrop>(this));
    }
    m_ItemDropComponent.Reset();
}

engine::StateMachine* KHItemDrop::machineOnTarget() {
    const std::string& name = fsmName.Value();
    // The lookup is repeated only when the target or name has changed or the cached machine is
    // gone.
    if (go != goLastFrame || name != fsmNameLastFrame || !fsm) {
        goLastFrame = go;
        fsmNameLastFrame = name;
        fsm = engine::Ref<engine::StateMachine>(go ? engine::StateMachine::Find(*go, name) : nullptr);
    }
    return fsm.Get();
}

void KHItemDrop::onDrop(DragDataInfo& dragDataInfo) {
    auto* payload = dragDataInfo.DataAs<KHItemDragDataObject>();
    if (!payload) return;
    // An empty name names no machine, as an unset one does (lookups by "" would take any machine).
    if (!fsmName.IsNone() && !fsmName.Value().empty()) {
        engine::StateMachine* machine = machineOnTarget();
        // A missing machine ends the drop before IsDelete and Event; a missing variable below only
        // warns and goes on.
        if (!machine) {
            Warning("Could not find FSM: " + fsmName.Value());
            return;
        }
        engine::FsmVariable* variable = machine->FindVariable(variableName.Value());
        if (variable && variable->Type() == engine::FsmVarType::Int)
            variable->Set(engine::Variant(payload->Vo ? payload->Vo->ID : 0));
        else
            Warning("Could not find variable: " + variableName.Value());
    }
    payload->IsDelete = isDeleteItem.Value();
    if (!Event.IsNone()) SendEvent(Event.Name());
}

void KHItemDrop::Register() {
    engine::FsmActionBuilder<KHItemDrop>("KHItemDrop")
        .Param("gameObject", &KHItemDrop::gameObject)
        .Param("fsmName", &KHItemDrop::fsmName)
        .Param("variableName", &KHItemDrop::variableName)
        .Param("isDeleteItem", &KHItemDrop::isDeleteItem)
        .Param("Event", &KHItemDrop::Event);
}
