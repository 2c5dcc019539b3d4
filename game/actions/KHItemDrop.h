#pragma once

#include "engine/core/Ref.h"
#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmOwnerOrObject.h"
#include "engine/fsm/FsmParam.h"

#include <cstdint>
#include <string>

class DragDataInfo;
class KHItemDropComponent;

namespace engine {
class StateMachine;
}

// Lets items be dropped on an object while the state is active. Each accepted drop may write the
// item's id into an int variable of a machine on that object, decides whether the dragged piece
// is used up, and sends Event to the owning machine.
class KHItemDrop : public engine::FsmAction {
public:
    engine::FsmOwnerOrObject gameObject;
    engine::FsmString fsmName = engine::FsmString::None();
    engine::FsmString variableName = engine::FsmString::None();
    engine::FsmBool isDeleteItem{true};
    engine::FsmEvent Event;

    KHItemDrop() = default;
    KHItemDrop(const KHItemDrop&) = delete;
    KHItemDrop& operator=(const KHItemDrop&) = delete;
    ~KHItemDrop() override;

    void OnEnter() override;
    void OnExit() override;

    // The drop target listened to while the state is active, else null.
    KHItemDropComponent* Target() const { return m_ItemDropComponent.Get(); }

    static void Register();

private:
    void onDrop(DragDataInfo& dragDataInfo);
    // The machine named by fsmName on the target, looked up again only when a key changed.
    engine::StateMachine* machineOnTarget();
    void stopListening();

    engine::Ref<KHItemDropComponent> m_ItemDropComponent;
    std::int32_t m_ItemDropComponentId = 0;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::GameObject> goLastFrame;
    std::string fsmNameLastFrame;
    engine::Ref<engine::StateMachine> fsm;
};
