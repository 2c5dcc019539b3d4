#include "framework/ui/TLButtonScale.h"

#include "framework/core/TLSchedule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Shader.h"
#include "engine/resources/TypeBuilder.h"

void TLButtonScale::Awake() {
    if (m_image) return;
    m_image = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (m_image) m_image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
}

void TLButtonScale::interactable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    ApplyGreyKeyword();
}

void TLButtonScale::ApplyGreyKeyword() {
    engine::Image* image = m_image.Get();
    if (!image) return;
    // An image without a material of its own would otherwise grey every image drawn by default.
    engine::Material* material = image->material.Get();
    if (!material) material = &image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
    if (m_Interactable)
        material->DisableKeyword(engine::Shader::kGreyKeyword);
    else
        material->EnableKeyword(engine::Shader::kGreyKeyword);
}

void TLButtonScale::OnEnable() {
    m_isDown = false;
    if (m_isLongPress && TLSchedule::SP)
        TLSchedule::SP->AddScheduleEntry(TLLoopHandler::Bind<&TLButtonScale::onLoop>(this), this);
}

void TLButtonScale::OnDisable() {
    // A button left held (made non-interactable while pressed) is released here.
    if (m_isDown) transform().localScale = {1, 1, 1};
    m_isDown = false;
    // Removed whatever isLongPress says now: it may have changed since the entry was added.
    if (TLSchedule::SP)
        TLSchedule::SP->RemoveSchedule(TLLoopHandler::Bind<&TLButtonScale::onLoop>(this), this);
}

bool TLButtonScale::TakesPointer(const engine::PointerEventData& eventData) const {
    return m_Interactable && eventData.button == engine::InputButton::Left;
}

void TLButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    transform().localScale = {scale, scale, 1};
    m_isDown = true;
}

void TLButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    transform().localScale = {1, 1, 1};
    m_isDown = false;
}

void TLButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    onClick.Invoke();
}

void TLButtonScale::onLoop(float) {
    // A press left over from before the button went non-interactable does not fire.
    if (m_isDown && m_Interactable) onLongPress.Invoke();
}

void TLButtonScale::Register() {
    engine::TypeBuilder<TLButtonScale>("TLButtonScale")
        .Field("scale", &TLButtonScale::scale)
        .Field("BtnAudio", &TLButtonScale::BtnAudio)
        .Field("LongAudio", &TLButtonScale::LongAudio)
        .Field("m_isLongPress", &TLButtonScale::m_isLongPress)
        .Field("onClick", &TLButtonScale::onClick)
        .Field("onLongPress", &TLButtonScale::onLongPress)
        .Field("m_image", &TLButtonScale::m_image)
        .Field("m_Interactable", &TLButtonScale::m_Interactable);
}
