#pragma once

#include "game/actions/KHTapListening.h"

#include "engine/fsm/FsmAction.h"
#include "engine/fsm/FsmEvent.h"
#include "engine/fsm/FsmEventTarget.h"

// Sends Event to EventTarget each time the owning object is tapped while the state is active.
class KHClickEvent : public engine::FsmAction {
public:
    engine::FsmEventTarget EventTarget;
    engine::FsmEvent Event;

    void OnEnter() override;
    void OnExit() override;

    static void Register();

private:
    void onTap(engine::GameObject& go, engine::PointerEventData& eventData);

    KHTapListening m_EventListener;
};
