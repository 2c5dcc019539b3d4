#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/EventHandlers.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"

#include <utility>

// Listeners of a toggle, called with its new isDisable.
using SButtonToggleEvent = engine::UiEvent<bool>;

// A two-state button (the sound switch): a click flips isDisable, and the off state shows its
// own sprite over the image's.
class TLButtonToggle : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::AudioClip> BtnAudio; // carried for templates; not played here
    SButtonToggleEvent onClick;              // after a click, after onValueChange
    SButtonToggleEvent onValueChange;        // whenever the state is applied

    bool Interactable() const { return m_interactable; }
    void Interactable(bool value) { m_interactable = value; }
    bool isDisable() const { return m_isDisable; }
    void isDisable(bool value);
    // The image of the same object, looked up at first use when none was set.
    engine::Image* image();
    // The sprite of the off state, normally authored.
    const engine::Ref<engine::Sprite>& disableSprite() const { return m_disableSp; }
    void disableSprite(engine::Ref<engine::Sprite> sprite) { m_disableSp = std::move(sprite); }

    // Shows the state's sprite and tells onValueChange.
    void toggle();
    // Shows `sprite` over the image's own; none shows the image's own again.
    void doSpriteSwap(const engine::Ref<engine::Sprite>& sprite);

    void OnPointerClick(engine::PointerEventData& eventData) override;

    static void Register();

private:
    bool m_interactable = true;
    engine::Ref<engine::Sprite> m_disableSp;
    engine::Ref<engine::Image> m_image;
    bool m_isDisable = false;
};
