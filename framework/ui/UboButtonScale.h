#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiEvent.h"

#include <utility>

// The press-to-grow button for a scene sprite (its pointer events come through the 2D physics
// raycaster, so the object needs a collider). It also plays its sounds and swaps the pressed and
// released sprites.
class UboButtonScale : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler {
public:
    float scale = 1.1f;
    engine::Ref<engine::AudioClip> BtnAudio;  // played once on a click
    engine::Ref<engine::AudioClip> LongAudio; // looped while a long-press button is held
    engine::UiEvent<> onClick;
    engine::UiEvent<> onLongPress;

    bool interactable() const { return m_Interactable; }
    void interactable(bool value);
    // Read when the component is enabled or disabled.
    bool isLongPress() const { return m_isLongPress; }
    void isLongPress(bool value) { m_isLongPress = value; }
    bool isDown() const { return m_isDown; }
    engine::SpriteRenderer* image() const { return m_image.Get(); }
    // The sprites shown while pressed and after release, normally authored.
    void downImg(engine::Ref<engine::Sprite> sprite) { m_downImg = std::move(sprite); }
    void upImg(engine::Ref<engine::Sprite> sprite) { m_upImg = std::move(sprite); }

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
    void StopLongAudio();
    void ShowSprite(const engine::Ref<engine::Sprite>& sprite);
    static void Play(const engine::Ref<engine::AudioClip>& clip, bool loop);

    bool m_isLongPress = false;
    engine::Ref<engine::SpriteRenderer> m_image;
    engine::Ref<engine::Sprite> m_downImg; // none: no swap
    engine::Ref<engine::Sprite> m_upImg;
    bool m_Interactable = true;
    bool m_isDown = false;
};
