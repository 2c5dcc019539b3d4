/*
 * Holds a two-state flag and carries it to the image and the listeners. The setter and a click
 * both change m_isDisable first and then call toggle, which applies the state but does not flip
 * it.
 */
#include "framework/ui/TLButtonToggle.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/resources/TypeBuilder.h"

engine::Image* TLButtonToggle::image() {
    if (!m_image) m_image = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    return m_image.Get();
}

void TLButtonToggle::isDisable(bool value) {
    // A listener that writes back the value it was given stops here instead of recursing.
    if (m_isDisable == value) return;
    m_isDisable = value;
    toggle();
}

void TLButtonToggle::toggle() {
    doSpriteSwap(m_isDisable ? m_disableSp : engine::Ref<engine::Sprite>());
    onValueChange.Invoke(m_isDisable);
}

void TLButtonToggle::doSpriteSwap(const engine::Ref<engine::Sprite>& sprite) {
    if (engine::Image* shown = image()) {
        shown->overrideSprite = sprite;
        shown->SetVerticesDirty();
    }
}

void TLButtonToggle::OnPointerClick(engine::PointerEventData& eventData) {
    // m_interactable blocks clicks only; isDisable(value) still changes the state.
    if (eventData.button != engine::InputButton::Left || !m_interactable) return;
    m_isDisable = !m_isDisable;
    toggle();
    // Reads the flag again, so onClick reports what an onValueChange listener may just have set.
    onClick.Invoke(m_isDisable);
}

void TLButtonToggle::Register() {
    engine::TypeBuilder<TLButtonToggle>("TLButtonToggle")
        .Field("BtnAudio", &TLButtonToggle::BtnAudio)
        .Field("m_interactable", &TLButtonToggle::m_interactable)
        .Field("m_disableSp", &TLButtonToggle::m_disableSp)
        .Field("onClick", &TLButtonToggle::onClick)
        .Field("onValueChange", &TLButtonToggle::onValueChange)
        .Field("m_image", &TLButtonToggle::m_image)
        .Field("m_isDisable", &TLButtonToggle::m_isDisable);
}
