/*
 * Turns left-button pointer events into a button's pressed flag, scale and events, and leaves
 * drawing and sound to the virtual hooks of the derived class. A press sets the flag, the
 * scheduler entry added on enabling reads it on its ticks, and a release or disabling clears it.
 * The member definitions sit here and not in the header, so the template links only for the types
 * instantiated at the end.
 */
#include "framework/ui/TLScaleButtonBase.h"

#include "framework/ui/TLButtonScale.h"
#include "framework/ui/UboButtonScale.h"

#include "framework/core/TLSchedule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"

template <class Derived> void TLScaleButtonBase<Derived>::interactable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    ApplyGreyKeyword();
}

template <class Derived> void TLScaleButtonBase<Derived>::OnEnable() {
    m_isDown = false;
    if (m_isLongPress && TLSchedule::SP)
        TLSchedule::SP->AddScheduleEntry(TLLoopHandler::Bind<&Derived::onLoop>(Self()), Self());
}

template <class Derived> void TLScaleButtonBase<Derived>::OnDisable() {
    // A button left held (made non-interactable while pressed) is released here.
    if (m_isDown) {
        transform().localScale = {1, 1, 1};
        OnLetGo();
    }
    m_isDown = false;
    // Removed whatever isLongPress says now: it may have changed since the entry was added.
    if (TLSchedule::SP) TLSchedule::SP->RemoveSchedule(TLLoopHandler::Bind<&Derived::onLoop>(Self()), Self());
}

template <class Derived>
bool TLScaleButtonBase<Derived>::TakesPointer(const engine::PointerEventData& eventData) const {
    // Press, release and click share this test, so letting go of another mouse button does not end
    // a press of the left one.
    return m_Interactable && eventData.button == engine::InputButton::Left;
}

template <class Derived> void TLScaleButtonBase<Derived>::OnPointerDown(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    // The resting scale is taken to be 1: release writes {1, 1, 1}, not the value found here. With
    // the default of 1.1 a 100 wide button is drawn 110 wide while held.
    transform().localScale = {scale, scale, 1};
    m_isDown = true;
    OnPressed();
}

template <class Derived> void TLScaleButtonBase<Derived>::OnPointerUp(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    transform().localScale = {1, 1, 1};
    m_isDown = false;
    OnReleased();
}

template <class Derived>
void TLScaleButtonBase<Derived>::OnPointerClick(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    OnClicked();
    onClick.Invoke();
}

template <class Derived> void TLScaleButtonBase<Derived>::onLoop(float) {
    // A press left over from before the button went non-interactable does not fire.
    if (m_isDown && m_Interactable) onLongPress.Invoke();
}

// A further derived class needs its own line here, or its member functions stay undefined at link
// time.
template class TLScaleButtonBase<TLButtonScale>;
template class TLScaleButtonBase<UboButtonScale>;
