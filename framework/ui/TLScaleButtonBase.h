#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/UiEvent.h"

// What the UI scale button and its scene-sprite twin share: grow while pressed, click on release
// over itself, fire on every scheduler tick while a long-press button is held. Not interactable:
// grey, and deaf to the pointer (a release included). The twins differ in what they draw with and
// in what else a press, release or click does. `Derived` is the twin itself, so that its scheduler
// entry is bound to the twin's own type, as callers who look the entry up bind it.
template <class Derived>
class TLScaleButtonBase : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler {
public:
    float scale = 1.1f;
    engine::Ref<engine::AudioClip> BtnAudio;
    engine::Ref<engine::AudioClip> LongAudio;
    engine::UiEvent<> onClick;
    engine::UiEvent<> onLongPress;

    bool interactable() const { return m_Interactable; }
    void interactable(bool value);
    // Read when the component is enabled or disabled.
    bool isLongPress() const { return m_isLongPress; }
    void isLongPress(bool value) { m_isLongPress = value; }
    bool isDown() const { return m_isDown; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The scheduler callback while a long-press button is enabled.
    void onLoop(float dlt);

protected:
    // Enables or disables the grey keyword on the drawn material, as `m_Interactable` says.
    virtual void ApplyGreyKeyword() = 0;
    // After the scale changed, on the pointer's press and release.
    virtual void OnPressed() {}
    virtual void OnReleased() {}
    // A held button being disabled, after its scale was put back.
    virtual void OnLetGo() {}
    // Before `onClick` is invoked.
    virtual void OnClicked() {}

    bool m_isLongPress = false;
    bool m_Interactable = true;
    bool m_isDown = false;

private:
    Derived* Self() { return static_cast<Derived*>(this); }
    bool TakesPointer(const engine::PointerEventData& eventData) const;
};
