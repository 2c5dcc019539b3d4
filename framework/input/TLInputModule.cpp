/*
 * Turns device state into events, with Process making one pass: navigation first, then touches, or
 * the mouse where touch is not supported. UpdateModule keeps the last two mouse positions, which
 * ShouldActivateModule compares to notice movement. A ban stops Process alone, while lost focus on
 * a desktop player also stops UpdateModule and ActivateModule.
 */
#include "framework/input/TLInputModule.h"

#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/TypeBuilder.h"

using engine::Input;

namespace {
float SqrMagnitude(engine::Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
} // namespace

bool TLInputModule::ShouldIgnoreEventsOnNoFocus() {
    switch (engine::Platform::GetRuntimePlatform()) {
    case engine::RuntimePlatform::OSXPlayer:
    case engine::RuntimePlatform::WindowsPlayer:
    case engine::RuntimePlatform::LinuxPlayer:
        return true;
    default:
        return false;
    }
}

// With no event system this answers false, so Process tests for a missing one itself.
bool TLInputModule::Ignoring() const {
    const engine::EventSystem* system = eventSystem();
    return system && !system->isFocused() && ShouldIgnoreEventsOnNoFocus();
}

void TLInputModule::UpdateModule() {
    if (Ignoring()) return;
    // The old position must be saved before it is overwritten, or the two would always match and
    // movement would go unnoticed.
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = Input::MousePosition();
}

bool TLInputModule::IsModuleSupported() {
    return m_ForceModuleActive || Input::MousePresent() || Input::TouchSupported();
}

engine::PointerInputModule::NavigationInput TLInputModule::Navigation() const {
    // Built afresh on each call, so a changed axis, button or rate counts from the next use.
    return {m_HorizontalAxis, m_VerticalAxis,          m_SubmitButton,
            m_CancelButton,   m_InputActionsPerSecond, m_RepeatDelay};
}

bool TLInputModule::ShouldActivateModule() {
    // The base class can refuse even a forced module. After that any one sign of use is enough: a
    // mouse going from (10, 10) to (13, 14) gives 25, which is above 0.
    if (!PointerInputModule::ShouldActivateModule()) return false;
    return m_ForceModuleActive || NavigationPressed(Navigation()) ||
           SqrMagnitude(m_MousePosition - m_LastMousePosition) > 0 ||
           Input::GetMouseButtonDown(engine::MouseButton::Left) || Input::TouchCount() > 0;
}

void TLInputModule::ActivateModule() {
    if (Ignoring()) return;
    // Both positions start out equal, so distance covered while inactive is not taken for
    // movement.
    m_MousePosition = m_LastMousePosition = Input::MousePosition();
    PointerInputModule::ActivateModule();
}

void TLInputModule::Process() {
    // Banned: not even the records move, so a finger held through the ban is still known after it.
    if (m_Ban) return;
    engine::EventSystem* system = eventSystem();
    if (!system || Ignoring()) return;

    ProcessNavigation(Navigation());

    // Support decides the branch, not a finger being down: a device with touch never gets the
    // mouse pass here.
    if (Input::TouchSupported()) {
        ProcessTouchEvents();
        // Lifted fingers' records stay for the frame they lift in, so their last raycast can be read.
        if (Input::TouchCount() == 0 && PointerCount() > 0) ClearPointerData();
    } else if (Input::MousePresent()) {
        ProcessMouseEvent(0);
    }
}

void TLInputModule::ProcessMouseEvent() {
    ProcessMouseEvent(0);
}

void TLInputModule::ProcessMouseEvent(int id) {
    engine::MouseState& state = GetMousePointerEventData(id);
    // Stored before the buttons are processed, so code run by them already reads the current
    // target.
    m_CurrentFocusedGameObject =
        state.GetButtonState(engine::InputButton::Left).buttonData->pointerCurrentRaycast.gameObject;
    ProcessMouseButtons(state);
}

void TLInputModule::Register() {
    engine::TypeBuilder<TLInputModule>("TLInputModule")
        .Field("m_HorizontalAxis", &TLInputModule::m_HorizontalAxis)
        .Field("m_VerticalAxis", &TLInputModule::m_VerticalAxis)
        .Field("m_SubmitButton", &TLInputModule::m_SubmitButton)
        .Field("m_CancelButton", &TLInputModule::m_CancelButton)
        .Field("m_InputActionsPerSecond", &TLInputModule::m_InputActionsPerSecond)
        .Field("m_RepeatDelay", &TLInputModule::m_RepeatDelay)
        .Field("m_ForceModuleActive", &TLInputModule::m_ForceModuleActive)
        .Field("m_Ban", &TLInputModule::m_Ban);
}
