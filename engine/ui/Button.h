#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Invokes its click list when pressed while interactable.
class Button : public Component {
public:
    bool interactable = true;
    UiEvent<> onClick;

    // A click from code or from the pointer: nothing while the button is inactive, disabled
    // or not interactable.
    void Press();
};

} // namespace engine
