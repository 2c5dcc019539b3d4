#include "engine/events/StandaloneInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/input/Input.h"

#include <cmath>

namespace engine {

namespace {
bool ApproximatelyZero(float v) {
    return std::abs(v) < 1e-6f;
}
float SqrLength(Vec2 v) {
    return v.x * v.x + v.y * v.y;
}
} // namespace

void StandaloneInputModule::UpdateModule() {
    lastMousePosition_ = mousePosition_;
    mousePosition_ = Input::MousePosition();
}

bool StandaloneInputModule::IsModuleSupported() {
    return forceModuleActive || Input::MousePresent() || Input::TouchSupported();
}

bool StandaloneInputModule::ShouldActivateModule() {
    if (!PointerInputModule::ShouldActivateModule()) return false;
    return forceModuleActive || Input::GetButtonDown(submitButton) || Input::GetButtonDown(cancelButton) ||
           !ApproximatelyZero(Input::GetAxisRaw(horizontalAxis)) ||
           !ApproximatelyZero(Input::GetAxisRaw(verticalAxis)) ||
           SqrLength(mousePosition_ - lastMousePosition_) > 0 ||
           Input::GetMouseButtonDown(MouseButton::Left) || Input::TouchCount() > 0;
}

void StandaloneInputModule::ActivateModule() {
    mousePosition_ = lastMousePosition_ = Input::MousePosition();
    EventSystem* system = eventSystem();
    if (!system) return;
    GameObject* toSelect = system->currentSelectedGameObject();
    if (!toSelect) toSelect = system->firstSelectedGameObject();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void StandaloneInputModule::DeactivateModule() {
    ClearSelection();
}

void StandaloneInputModule::Process() {
    EventSystem* system = eventSystem();
    if (!system || !system->isFocused()) return;
    const bool used = SendUpdateEventToSelectedObject();
    if (system->sendNavigationEvents && !used && !SendMoveEventToSelectedObject())
        SendSubmitEventToSelectedObject();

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

bool StandaloneInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, ExecuteEvents::updateSelected);
    return data.used();
}

Vec2 StandaloneInputModule::GetRawMoveVector() const {
    Vec2 move{Input::GetAxisRaw(horizontalAxis), Input::GetAxisRaw(verticalAxis)};
    auto snap = [](float v) { return v < 0 ? -1.0f : (v > 0 ? 1.0f : 0.0f); };
    if (Input::GetButtonDown(horizontalAxis)) move.x = snap(move.x);
    if (Input::GetButtonDown(verticalAxis)) move.y = snap(move.y);
    return move;
}

bool StandaloneInputModule::SendMoveEventToSelectedObject() {
    const float t = Time::UnscaledTime();
    const Vec2 move = GetRawMoveVector();
    if (ApproximatelyZero(move.x) && ApproximatelyZero(move.y)) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    bool allow = Input::GetButtonDown(horizontalAxis) || Input::GetButtonDown(verticalAxis);
    const bool similar = move.x * lastMoveVector_.x + move.y * lastMoveVector_.y > 0;
    if (!allow) {
        if (similar && consecutiveMoveCount_ == 1)
            allow = t > prevActionTime_ + repeatDelay;
        else
            allow = t > prevActionTime_ + 1.0f / inputActionsPerSecond;
    }
    if (!allow) return false;

    AxisEventData& axis = GetAxisEventData(move.x, move.y, 0.6f);
    if (axis.moveDir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return axis.used();
    }
    EventSystem* system = eventSystem();
    ExecuteEvents::Execute<IMoveHandler>(system ? system->currentSelectedGameObject() : nullptr, axis,
                                         ExecuteEvents::move);
    if (!similar) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    prevActionTime_ = t;
    lastMoveVector_ = move;
    return axis.used();
}

bool StandaloneInputModule::SendSubmitEventToSelectedObject() {
    EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    if (Input::GetButtonDown(submitButton))
        ExecuteEvents::Execute<ISubmitHandler>(selected, data, ExecuteEvents::submit);
    if (Input::GetButtonDown(cancelButton))
        ExecuteEvents::Execute<ICancelHandler>(selected, data, ExecuteEvents::cancel);
    return data.used();
}

} // namespace engine
