#include "framework/input/TLInputModule.h"

#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/resources/TypeBuilder.h"

#include <cmath>

using engine::ExecuteEvents;
using engine::GameObject;
using engine::Input;
using engine::PointerEventData;

namespace {
bool Approximately0(float v) {
    return std::abs(v) < 1e-6f;
}
float SqrMagnitude(engine::Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
float Dot(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Sign(float v) {
    return v < 0 ? -1.0f : (v > 0 ? 1.0f : 0.0f);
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

bool TLInputModule::Ignoring() const {
    const engine::EventSystem* system = eventSystem();
    return system && !system->isFocused() && ShouldIgnoreEventsOnNoFocus();
}

void TLInputModule::UpdateModule() {
    if (Ignoring()) return;
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = Input::MousePosition();
}

bool TLInputModule::IsModuleSupported() {
    return m_ForceModuleActive || Input::MousePresent() || Input::TouchSupported();
}

bool TLInputModule::ShouldActivateModule() {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    return m_ForceModuleActive || Input::GetButtonDown(m_SubmitButton) ||
           Input::GetButtonDown(m_CancelButton) || !Approximately0(Input::GetAxisRaw(m_HorizontalAxis)) ||
           !Approximately0(Input::GetAxisRaw(m_VerticalAxis)) ||
           SqrMagnitude(m_MousePosition - m_LastMousePosition) > 0 ||
           Input::GetMouseButtonDown(engine::MouseButton::Left) || Input::TouchCount() > 0;
}

void TLInputModule::ActivateModule() {
    if (Ignoring()) return;
    PointerInputModule::ActivateModule();
    m_MousePosition = m_LastMousePosition = Input::MousePosition();
    engine::EventSystem* system = eventSystem();
    if (!system) return;
    GameObject* toSelect = system->currentSelectedGameObject();
    if (!toSelect) toSelect = system->firstSelectedGameObject();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void TLInputModule::DeactivateModule() {
    PointerInputModule::DeactivateModule();
    ClearSelection();
}

void TLInputModule::Process() {
    // Banned: not even the records move, so a finger held through the ban is still known after it.
    if (m_Ban) return;
    engine::EventSystem* system = eventSystem();
    if (!system || Ignoring()) return;

    const bool used = SendUpdateEventToSelectedObject();
    if (system->sendNavigationEvents && !used && !SendMoveEventToSelectedObject())
        SendSubmitEventToSelectedObject();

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
    m_CurrentFocusedGameObject =
        state.GetButtonState(engine::InputButton::Left).buttonData->pointerCurrentRaycast.gameObject;
    ProcessMouseButtons(state);
}

bool TLInputModule::SendUpdateEventToSelectedObject() {
    engine::EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    engine::BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<engine::IUpdateSelectedHandler>(selected, data, ExecuteEvents::updateSelected);
    return data.used();
}

engine::Vec2 TLInputModule::GetRawMoveVector() const {
    engine::Vec2 move{Input::GetAxisRaw(m_HorizontalAxis), Input::GetAxisRaw(m_VerticalAxis)};
    if (Input::GetButtonDown(m_HorizontalAxis)) move.x = Sign(move.x);
    if (Input::GetButtonDown(m_VerticalAxis)) move.y = Sign(move.y);
    return move;
}

bool TLInputModule::SendMoveEventToSelectedObject() {
    const float t = engine::Time::UnscaledTime();
    const engine::Vec2 move = GetRawMoveVector();
    if (Approximately0(move.x) && Approximately0(move.y)) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    bool allow = Input::GetButtonDown(m_HorizontalAxis) || Input::GetButtonDown(m_VerticalAxis);
    const bool similar = Dot(move, m_LastMoveVector) > 0;
    if (!allow) {
        // The first repeat of a held direction waits longer than the ones after it.
        if (similar && m_ConsecutiveMoveCount == 1)
            allow = t > m_PrevActionTime + m_RepeatDelay;
        else
            allow = t > m_PrevActionTime + 1.0f / m_InputActionsPerSecond;
    }
    if (!allow) return false;

    engine::AxisEventData& axis = GetAxisEventData(move.x, move.y, kMoveDeadZone);
    if (axis.moveDir == engine::MoveDirection::None) {
        m_ConsecutiveMoveCount = 0;
        return axis.used();
    }
    engine::EventSystem* system = eventSystem();
    ExecuteEvents::Execute<engine::IMoveHandler>(system ? system->currentSelectedGameObject() : nullptr, axis,
                                                 ExecuteEvents::move);
    if (!similar) m_ConsecutiveMoveCount = 0;
    ++m_ConsecutiveMoveCount;
    m_PrevActionTime = t;
    m_LastMoveVector = move;
    return axis.used();
}

bool TLInputModule::SendSubmitEventToSelectedObject() {
    engine::EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    engine::BaseEventData& data = GetBaseEventData();
    if (Input::GetButtonDown(m_SubmitButton))
        ExecuteEvents::Execute<engine::ISubmitHandler>(selected, data, ExecuteEvents::submit);
    if (Input::GetButtonDown(m_CancelButton))
        ExecuteEvents::Execute<engine::ICancelHandler>(selected, data, ExecuteEvents::cancel);
    return data.used();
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
