/*
 * Turns a call from the scene into a UIShow event on the event bus, with the panel's ID as its one
 * argument; without a bus nothing happens.
 */
#include "game/levels/DVShowPanel.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/resources/TypeBuilder.h"

#include <array>

void DVShowPanel::Show() {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(m_UIID)};
    TLEventManager::SP->ExecuteEvent(TLUIEvent::UIShow, args);
}

void DVShowPanel::Register() {
    engine::TypeBuilder<DVShowPanel>("DVShowPanel")
        .Field("m_UIID", &DVShowPanel::m_UIID)
        .Method("Show", &DVShowPanel::Show);
}
