/*
 * Polls the input devices and passes what it finds to the base class, which turns it into events.
 * UpdateModule keeps the two latest mouse positions, ShouldActivateModule takes a difference
 * between them as a sign of use, and Process sends navigation first, then touches or else the
 * mouse.
 */
#include "engine/events/StandaloneInputModule.h"

#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"

namespace engine {

namespace {
float SqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
} // namespace

PointerInputModule::NavigationInput StandaloneInputModule::Navigation() const {
    // The result holds views into this module's strings, so it is built afresh for each call and
    // must not outlive a change to them.
    return {horizontalAxis, verticalAxis, submitButton, cancelButton, inputActionsPerSecond, repeatDelay};
}

void StandaloneInputModule::UpdateModule() {
    lastMousePosition_ = mousePosition_;
    mousePosition_ = Input::MousePosition();
}

bool StandaloneInputModule::IsModuleSupported() {
    return forceModuleActive || Input::MousePresent() || Input::TouchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    return forceModuleActive || NavigationPressed(Navigation()) ||
           SqrLength(mousePosition_ - lastMousePosition_) > 0 ||
           Input::GetMouseButtonDown(MouseButton::Left) || Input::TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    // Both positions start equal, so travel from before activation is not taken for movement.
    mousePosition_ = lastMousePosition_ = Input::MousePosition();
    PointerInputModule::ActivateModule();
}

void StandaloneInputModule::Process() {
    EventSystem* system = eventSystem();
    if (!system || !system->isFocused()) return;
    ProcessNavigation(Navigation());

    // Touch support wins: with both devices present the mouse branch is not reached, even when no
    // finger is down.
    if (Input::TouchSupported()) {
        ProcessTouchEvents();
        // Records outlive a lifted finger for one frame, so its last raycast can still be read.
        if (Input::TouchCount() == 0 && PointerCount() > 0) ClearPointerData();
    } else if (Input::MousePresent()) {
        ProcessMouseEvent();
    }
}

void StandaloneInputModule::ProcessMouseEvent() {
    ProcessMouseButtons(GetMousePointerEventData(0));
}

} // namespace engine
