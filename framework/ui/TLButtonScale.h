#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

// A UI button that grows while pressed and clicks on release over itself; a long-press button
// also fires on every scheduler tick while held. Not interactable: grey, and deaf to the pointer.
class TLButtonScale : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    float scale = 1.1f;
    // Carried for templates; this class plays neither.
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
    engine::Image* image() const { return m_image.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // The scheduler callback while a long-press button is enabled.
    void onLoop(float dlt);

    static void Register();

private:
    bool TakesPointer(const engine::PointerEventData& eventData) const;
    void ApplyGreyKeyword();

    bool m_isLongPress = false;
    engine::Ref<engine::Image> m_image;
    bool m_Interactable = true;
    bool m_isDown = false;
};
