/*
 * Turns touches, mouse buttons and navigation axes into handler calls through ExecuteEvents. Each
 * finger or mouse button has a record in pointerData_ that lasts across frames, so a click or drag
 * can be built up over several of them. A record is first refreshed with position, delta and
 * raycast, then taken through press or release, hover and drag; later steps rely on what earlier
 * ones stored. Navigation runs apart from the pointers, on the event system's selected object.
 * Deactivating the module retires the records and clears the selection.
 */
#include "engine/events/PointerInputModule.h"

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

float Sign(float v) {
    return v < 0 ? -1.0f : (v > 0 ? 1.0f : 0.0f);
}

} // namespace

bool MouseState::AnyPressesThisFrame() const {
    for (const auto& b : buttons)
        if (b.PressedThisFrame()) return true;
    return false;
}

bool MouseState::AnyReleasesThisFrame() const {
    for (const auto& b : buttons)
        if (b.ReleasedThisFrame()) return true;
    return false;
}

PointerEventData* PointerInputModule::GetLastPointerEventData(int id) const {
    for (const auto& data : pointerData_)
        if (data->pointerId == id) return data.get();
    return nullptr;
}

// Returns true only when it made a record; finding one returns false, and so does a miss without
// create, which leaves data null. Callers use the result to tell a pointer's first frame, which
// has no earlier position to measure from.
bool PointerInputModule::GetPointerData(int id, PointerEventData*& data, bool create) {
    data = GetLastPointerEventData(id);
    if (data || !create) return false;
    std::unique_ptr<PointerEventData> record;
    if (spare_.empty()) {
        record = std::make_unique<PointerEventData>(eventSystem());
    } else {
        record = std::move(spare_.back());
        spare_.pop_back();
        // Copy-assigned so the record's lists keep their storage.
        const PointerEventData fresh(eventSystem());
        *record = fresh;
    }
    record->pointerId = id;
    data = record.get();
    pointerData_.push_back(std::move(record));
    return true;
}

void PointerInputModule::RemovePointerData(int id) {
    for (auto it = pointerData_.begin(); it != pointerData_.end(); ++it)
        if ((*it)->pointerId == id) {
            spare_.push_back(std::move(*it));
            pointerData_.erase(it);
            return;
        }
}

void PointerInputModule::ClearPointerData() {
    for (auto& data : pointerData_)
        spare_.push_back(std::move(data));
    pointerData_.clear();
}

// With no event system or no hit the raycast is cleared, so an object from an earlier frame is not
// taken for the current one.
void PointerInputModule::RaycastFirstHit(PointerEventData& data) {
    raycastResultCache_.clear();
    if (EventSystem* system = eventSystem()) system->RaycastAll(data, raycastResultCache_);
    const RaycastResult* first = FindFirstRaycast(raycastResultCache_);
    if (first)
        data.pointerCurrentRaycast = *first;
    else
        data.pointerCurrentRaycast.Clear();
    raycastResultCache_.clear();
}

PointerEventData& PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool& pressed,
                                                               bool& released) {
    PointerEventData* data = nullptr;
    const bool created = GetPointerData(touch.fingerId, data, true);
    data->Reset();
    // A finger first seen in a later phase still counts as a press; if that phase is Ended, the
    // same call also reports a release, giving a whole tap.
    pressed = created || touch.phase == TouchPhase::Began;
    released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) data->position = touch.position;
    // Measured before position is overwritten: from (10, 10) to (14, 13) the delta is (4, 3). A
    // press has none, since a kept record still holds where the finger last lifted.
    data->delta = pressed ? Vec2{} : touch.position - data->position;
    data->position = touch.position;
    data->button = InputButton::Left;
    // A cancelled touch is over nothing, so ProcessRelease finds no click handler or drop target,
    // though the pressed object still gets its pointer-up and a running drag its end.
    if (touch.phase == TouchPhase::Canceled)
        data->pointerCurrentRaycast.Clear();
    else
        RaycastFirstHit(*data);
    return *data;
}

FramePressState PointerInputModule::StateForMouseButton(int button) {
    const auto b = static_cast<MouseButton>(button);
    const bool down = Input::GetMouseButtonDown(b);
    const bool up = Input::GetMouseButtonUp(b);
    // Both edges can fall in one frame; without this test first, a quick click would be reported
    // as a press alone.
    if (down && up) return FramePressState::PressedAndReleased;
    if (down) return FramePressState::Pressed;
    if (up) return FramePressState::Released;
    return FramePressState::NotChanged;
}

// Only the left record is raycast; right and middle copy its position, delta and hit. The returned
// state holds raw pointers to the records, so use it before any of them is removed.
MouseState& PointerInputModule::GetMousePointerEventData(int id) {
    PointerEventData* left = nullptr;
    const bool created = GetPointerData(kMouseLeftId - id * 3, left, true);
    left->Reset();
    const Vec2 pos = Input::MousePosition();
    if (created) left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = Input::MouseScrollDelta();
    left->button = InputButton::Left;
    RaycastFirstHit(*left);

    PointerEventData* right = nullptr;
    GetPointerData(kMouseRightId - id * 3, right, true);
    PointerEventData* middle = nullptr;
    GetPointerData(kMouseMiddleId - id * 3, middle, true);
    for (auto [record, button] :
         {std::pair{right, InputButton::Right}, std::pair{middle, InputButton::Middle}}) {
        record->Reset();
        record->position = left->position;
        record->delta = left->delta;
        // Scroll is carried by the left record alone, so one wheel turn is not seen three times.
        record->scrollDelta = {};
        record->button = button;
        record->pointerCurrentRaycast = left->pointerCurrentRaycast;
    }
    mouseState_.buttons[0] = {StateForMouseButton(0), left};
    mouseState_.buttons[1] = {StateForMouseButton(1), right};
    mouseState_.buttons[2] = {StateForMouseButton(2), middle};
    return mouseState_;
}

void PointerInputModule::ProcessTouchEvents() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch touch = Input::GetTouch(i);
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false;
        bool released = false;
        PointerEventData& data = GetTouchPointerEventData(touch, pressed, released);
        ProcessTouchPress(data, pressed, released);
        // The release has already sent the exit; after an Ended touch ProcessMove would enter the
        // object again, as the record still holds this frame's hit.
        if (released) continue;
        ProcessMove(data);
        ProcessDrag(data);
    }
}

void PointerInputModule::ProcessTouchPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        // Comes before the press, so a pointer-down handler that selects something is not undone.
        DeselectIfSelectionChanged(over, data);
        if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);
        ProcessPress(data, over);
    }
    if (released) {
        ProcessRelease(data, over);
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void PointerInputModule::ProcessMousePress(MouseButtonEventData& button) {
    PointerEventData& data = *button.buttonData;
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (button.PressedThisFrame()) {
        DeselectIfSelectionChanged(over, data);
        ProcessPress(data, over);
    }
    if (button.ReleasedThisFrame()) {
        ProcessRelease(data, over);
        if (over != data.pointerEnter.Get()) {
            HandlePointerExitAndEnter(data, nullptr);
            HandlePointerExitAndEnter(data, over);
        }
    }
}

// Only the left record goes through ProcessMove, so one record follows the mouse's hover each
// frame. Presses and drags are kept per button.
void PointerInputModule::ProcessMouseButtons(MouseState& state) {
    MouseButtonEventData& left = state.GetButtonState(InputButton::Left);
    ProcessMousePress(left);
    ProcessMove(*left.buttonData);
    ProcessDrag(*left.buttonData);
    for (InputButton b : {InputButton::Right, InputButton::Middle}) {
        MouseButtonEventData& button = state.GetButtonState(b);
        ProcessMousePress(button);
        ProcessDrag(*button.buttonData);
    }
    const PointerEventData& data = *left.buttonData;
    if (data.scrollDelta.x * data.scrollDelta.x + data.scrollDelta.y * data.scrollDelta.y < 1e-6f) return;
    GameObject* handler =
        ExecuteEvents::GetEventHandler<IScrollHandler>(data.pointerCurrentRaycast.gameObject.Get());
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(handler, *left.buttonData, ExecuteEvents::scroll);
}

void PointerInputModule::ProcessPress(PointerEventData& data, GameObject* over) {
    // Set before the handlers run, so a pointer-down or potential-drag handler can still change
    // them, for instance turn off the drag threshold for this press. The zero delta also keeps
    // ProcessDrag from acting in the press frame.
    data.eligibleForClick = true;
    data.delta = {};
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;

    // The press belongs to the object that handled pointer-down or, with none on the way up, to
    // the one that would take the click, so an object with only a click handler can still be
    // clicked.
    GameObject* newPressed =
        ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, data, ExecuteEvents::pointerDown);
    if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);

    const float t = Time::UnscaledTime();
    // The previous release moved its object to lastPress, so this must run before SetPointerPress
    // overwrites it. The window runs from the previous press: three presses of one object, each
    // within kMultiClickSeconds of the one before, count 1, 2, 3.
    if (newPressed && newPressed == data.lastPress.Get())
        data.clickCount = t - data.clickTime < kMultiClickSeconds ? data.clickCount + 1 : 1;
    else
        data.clickCount = 1;
    data.clickTime = t;

    data.SetPointerPress(newPressed);
    data.rawPointerPress = Ref<GameObject>(over);

    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(over));
    if (data.pointerDrag)
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(data.pointerDrag.Get(), data,
                                                                ExecuteEvents::initializePotentialDrag);
}

// Handlers get up, then click or drop, then the end of the drag. pointerPress is cleared only
// after the click, and dragging only after the end, so each handler still sees the state it
// concerns.
void PointerInputModule::ProcessRelease(PointerEventData& data, GameObject* over) {
    ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, ExecuteEvents::pointerUp);
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    // A click needs the release to be over the object that took the press. An object both pressed
    // and dragged stays eligible, so releasing over it gives a click and no drop.
    if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), data,
                                                     ExecuteEvents::pointerClick);
    else if (data.pointerDrag && data.dragging)
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(over, data, ExecuteEvents::drop);

    data.eligibleForClick = false;
    data.SetPointerPress(nullptr);
    data.rawPointerPress.Reset();
    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, ExecuteEvents::endDrag);
    data.dragging = false;
    data.pointerDrag.Reset();
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

bool PointerInputModule::ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold,
                                         bool useDragThreshold) {
    if (!useDragThreshold) return true;
    const Vec2 d = pressPos - currentPos;
    // Reaching the threshold is enough: with 10 pixels, a move of (6, 8) gives 100 >= 100 and
    // starts the drag.
    return d.x * d.x + d.y * d.y >= threshold * threshold;
}

// A still pointer sends no drag events, even in the middle of a drag. Without an event system the
// threshold is 0, so any movement starts one.
void PointerInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    EventSystem* system = eventSystem();
    const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0.0f;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, threshold, data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, ExecuteEvents::beginDrag);
        data.dragging = true;
    }
    if (!data.dragging) return;
    // A drag of something other than what was pressed ends the press: no click will follow.
    if (data.pointerPress.Get() != data.pointerDrag.Get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, ExecuteEvents::pointerUp);
        data.eligibleForClick = false;
        data.SetPointerPress(nullptr);
        data.rawPointerPress.Reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, ExecuteEvents::drag);
}

// Only clears; selecting is left to the press handlers. A press on empty space finds no handler
// and so drops the selection.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData) {
    EventSystem* system = eventSystem();
    if (!system) return;
    // What counts as selectable is any object with a navigation handler in the ancestry.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<IUpdateSelectedHandler>(currentOverGo);
    if (selectHandler != system->currentSelectedGameObject())
        system->SetSelectedGameObject(nullptr, eventData);
}

// Exits come first, because the records hold what each pointer has entered.
void PointerInputModule::ClearSelection() {
    for (auto& data : pointerData_)
        HandlePointerExitAndEnter(*data, nullptr);
    ClearPointerData();
    if (EventSystem* system = eventSystem()) system->SetSelectedGameObject(nullptr, GetBaseEventData());
}

void PointerInputModule::ActivateModule() {
    BaseInputModule::ActivateModule();
    EventSystem* system = eventSystem();
    if (!system) return;
    GameObject* toSelect = system->currentSelectedGameObject();
    if (!toSelect) toSelect = system->firstSelectedGameObject();
    system->SetSelectedGameObject(toSelect, GetBaseEventData());
}

void PointerInputModule::DeactivateModule() {
    BaseInputModule::DeactivateModule();
    ClearSelection();
}

bool PointerInputModule::NavigationPressed(const NavigationInput& input) {
    return Input::GetButtonDown(input.submitButton) || Input::GetButtonDown(input.cancelButton) ||
           !ApproximatelyZero(Input::GetAxisRaw(input.horizontalAxis)) ||
           !ApproximatelyZero(Input::GetAxisRaw(input.verticalAxis));
}

// Update, move, then submit or cancel: a step whose event is used stops the later ones. Update is
// sent even with sendNavigationEvents off.
void PointerInputModule::ProcessNavigation(const NavigationInput& input) {
    EventSystem* system = eventSystem();
    if (!system) return;
    const bool used = SendUpdateEventToSelectedObject();
    if (system->sendNavigationEvents && !used && !SendMoveEventToSelectedObject(input))
        SendSubmitEventToSelectedObject(input);
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
    EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, ExecuteEvents::updateSelected);
    return data.used();
}

Vec2 PointerInputModule::GetRawMoveVector(const NavigationInput& input) {
    Vec2 move{Input::GetAxisRaw(input.horizontalAxis), Input::GetAxisRaw(input.verticalAxis)};
    // In the frame a direction is pressed the axis counts as full: 0.2 becomes 1 and -0.2 becomes
    // -1.
    if (Input::GetButtonDown(input.horizontalAxis)) move.x = Sign(move.x);
    if (Input::GetButtonDown(input.verticalAxis)) move.y = Sign(move.y);
    return move;
}

bool PointerInputModule::SendMoveEventToSelectedObject(const NavigationInput& input) {
    const float t = Time::UnscaledTime();
    const Vec2 move = GetRawMoveVector(input);
    if (ApproximatelyZero(move.x) && ApproximatelyZero(move.y)) {
        consecutiveMoveCount_ = 0;
        return false;
    }
    bool allow = Input::GetButtonDown(input.horizontalAxis) || Input::GetButtonDown(input.verticalAxis);
    // True when the directions are less than 90 degrees apart: after (1, 0), a move of (0, 1)
    // gives 0 and counts as new.
    const bool similar = move.x * lastMoveVector_.x + move.y * lastMoveVector_.y > 0;
    // With a repeatDelay of 0.5 and 10 actions per second, a direction first sent at 1.0 repeats
    // once past 1.5, then about every 0.1 seconds.
    if (!allow) {
        // The first repeat of a held direction waits longer than the ones after it.
        if (similar && consecutiveMoveCount_ == 1)
            allow = t > prevActionTime_ + input.repeatDelay;
        else
            allow = t > prevActionTime_ + 1.0f / input.inputActionsPerSecond;
    }
    if (!allow) return false;

    AxisEventData& axis = GetAxisEventData(move.x, move.y, kMoveDeadZone);
    if (axis.moveDir == MoveDirection::None) {
        consecutiveMoveCount_ = 0;
        return axis.used();
    }
    EventSystem* system = eventSystem();
    ExecuteEvents::Execute<IMoveHandler>(system ? system->currentSelectedGameObject() : nullptr, axis,
                                         ExecuteEvents::move);
    // A new direction restarts the count at 1, so it gets the long first wait. Count, time and
    // direction are stored even when nothing is selected.
    if (!similar) consecutiveMoveCount_ = 0;
    ++consecutiveMoveCount_;
    prevActionTime_ = t;
    lastMoveVector_ = move;
    return axis.used();
}

bool PointerInputModule::SendSubmitEventToSelectedObject(const NavigationInput& input) {
    EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = GetBaseEventData();
    if (Input::GetButtonDown(input.submitButton))
        ExecuteEvents::Execute<ISubmitHandler>(selected, data, ExecuteEvents::submit);
    // Cancel is sent even if submit came in the same frame and was used; both share one data
    // object.
    if (Input::GetButtonDown(input.cancelButton))
        ExecuteEvents::Execute<ICancelHandler>(selected, data, ExecuteEvents::cancel);
    return data.used();
}

} // namespace engine
