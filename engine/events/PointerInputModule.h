#pragma once

#include "engine/events/BaseInputModule.h"
#include "engine/events/PointerEventData.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Touch;

enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };

// The mouse as three pointer records, one per button, with what each button did this frame.
struct MouseButtonEventData {
    FramePressState buttonState = FramePressState::NotChanged;
    PointerEventData* buttonData = nullptr; // owned by the module's pointer records

    bool PressedThisFrame() const {
        return buttonState == FramePressState::Pressed || buttonState == FramePressState::PressedAndReleased;
    }
    bool ReleasedThisFrame() const {
        return buttonState == FramePressState::Released || buttonState == FramePressState::PressedAndReleased;
    }
};

struct MouseState {
    std::array<MouseButtonEventData, 3> buttons{}; // left, right, middle

    MouseButtonEventData& GetButtonState(InputButton button) {
        return buttons[static_cast<std::size_t>(button)];
    }
    bool AnyPressesThisFrame() const;
    bool AnyReleasesThisFrame() const;
};

// The pointer records, keyed by pointer id (a finger id, or a mouse id per button), and the
// pointer services shared by modules: touch and mouse records, enter and exit, dragging.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    // The stored record, or null; never creates one.
    PointerEventData* GetLastPointerEventData(int id) const;
    std::size_t PointerCount() const { return pointerData_.size(); }

    static bool ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold);

    // Presses on the same handler closer than this count up as a multi-click.
    static constexpr float kMultiClickSeconds = 0.3f;
    // An axis must lean further than this to count as a direction.
    static constexpr float kMoveDeadZone = 0.6f;

    // What navigation reads (axes and buttons by name) and how a held direction repeats: each
    // module keeps these as its own settings fields.
    struct NavigationInput {
        std::string_view horizontalAxis;
        std::string_view verticalAxis;
        std::string_view submitButton;
        std::string_view cancelButton;
        float inputActionsPerSecond = 10;
        float repeatDelay = 0.5f;
    };

    // Selects what was selected before, else the event system's first selected object.
    void ActivateModule() override;
    void DeactivateModule() override;

protected:
    // Whether the axes lean or submit or cancel went down this frame.
    static bool NavigationPressed(const NavigationInput& input);
    // An update to the selected object; unless that used it, a move along the axes (the first
    // repeat of a held direction waits the delay, the next ones the rate), else submit and cancel.
    void ProcessNavigation(const NavigationInput& input);
    // The record for `id`; creates it when `create` and missing. Returns whether it was created.
    bool GetPointerData(int id, PointerEventData*& data, bool create);
    void RemovePointerData(int id);
    void ClearPointerData();

    // The record of a touch with position, delta, button and this frame's first hit set;
    // `pressed` when the finger is new or began, `released` when it ended or was cancelled.
    PointerEventData& GetTouchPointerEventData(const Touch& touch, bool& pressed, bool& released);
    // The mouse records (ids from `id` down), all carrying the left button's raycast.
    MouseState& GetMousePointerEventData(int id = 0);

    // This frame's direct touches: each pressed or released, then moved and dragged while held.
    void ProcessTouchEvents();
    // A lifted finger leaves everything it entered, ancestors included, so no enter goes unmatched.
    void ProcessTouchPress(PointerEventData& data, bool pressed, bool released);
    // As a touch, but a pointer that stays on the screen is only moved off what it left on release.
    void ProcessMousePress(MouseButtonEventData& button);
    // The three buttons of a mouse state pressed, released and dragged (the left one also moved),
    // then the wheel sent to the scroll handler under the left button.
    void ProcessMouseButtons(MouseState& state);
    // Down up the ancestry, click counting, the potential drag.
    void ProcessPress(PointerEventData& data, GameObject* over);
    // Up, then a click on what was pressed if released over it, else a drop; the drag ends.
    void ProcessRelease(PointerEventData& data, GameObject* over);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    // Clears the selection when the press lands outside what is selected.
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& eventData);
    void ClearSelection();

private:
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject(const NavigationInput& input);
    bool SendSubmitEventToSelectedObject(const NavigationInput& input);
    static Vec2 GetRawMoveVector(const NavigationInput& input);

    void RaycastFirstHit(PointerEventData& data);
    static FramePressState StateForMouseButton(int button);

    // A handful of pointers at most: a list is quicker than a map and, with records kept for
    // reuse, a tap allocates nothing once the first ones are made.
    std::vector<std::unique_ptr<PointerEventData>> pointerData_;
    std::vector<std::unique_ptr<PointerEventData>> spare_;
    MouseState mouseState_;
    float prevActionTime_ = 0;
    Vec2 lastMoveVector_{};
    int consecutiveMoveCount_ = 0;
};

} // namespace engine
