#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Invokes its click list when pressed while interactable; a pointer click presses it.
class Button : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    UiEvent<> onClick;

    // A click from code or from the pointer: nothing while the button is inactive, disabled
    // or not interactable.
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
