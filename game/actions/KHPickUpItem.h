#pragma once

#include "game/actions/KHTapListening.h"

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmParam.h"

// Puts an item into the bag: at once on entry with IsExecute, otherwise each time the owning
// object is tapped while the state is active (then PickUpEvent goes to the machine too).
class KHPickUpItem : public engine::FsmAction {
public:
    engine::FsmInt ItemID;
    engine::FsmBool IsExecute{false};
    engine::FsmEvent PickUpEvent;

    void OnEnter() override;
    void OnExit() override;

    static void Register();

private:
    void onTap(engine::GameObject& go, engine::PointerEventData& eventData);
    void raisePickUp();

    KHTapListening m_EventListener;
    bool m_warnedUnknownItem = false;
};
