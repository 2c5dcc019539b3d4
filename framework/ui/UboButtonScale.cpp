#include "framework/ui/UboButtonScale.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLSchedule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/events/PointerEventData.h"
#include "engine/render/Shader.h"
#include "engine/resources/TypeBuilder.h"

void UboButtonScale::Awake() {
    if (m_image) return;
    m_image = engine::Ref<engine::SpriteRenderer>(gameObject().GetComponent<engine::SpriteRenderer>());
    if (m_image) m_image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
}

void UboButtonScale::interactable(bool value) {
    if (m_Interactable == value) return;
    m_Interactable = value;
    ApplyGreyKeyword();
}

void UboButtonScale::ApplyGreyKeyword() {
    engine::SpriteRenderer* renderer = m_image.Get();
    if (!renderer) return;
    engine::Material* material = renderer->GetMaterial();
    if (!material) material = &renderer->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
    if (m_Interactable)
        material->DisableKeyword(engine::Shader::kGreyKeyword);
    else
        material->EnableKeyword(engine::Shader::kGreyKeyword);
}

void UboButtonScale::OnEnable() {
    m_isDown = false;
    if (m_isLongPress && TLSchedule::SP)
        TLSchedule::SP->AddScheduleEntry(TLLoopHandler::Bind<&UboButtonScale::onLoop>(this), this);
}

void UboButtonScale::OnDisable() {
    // A button left held (made non-interactable while pressed) is released here, or its
    // long-press sound would loop for good.
    if (m_isDown) {
        transform().localScale = {1, 1, 1};
        StopLongAudio();
    }
    m_isDown = false;
    // Removed whatever isLongPress says now: it may have changed since the entry was added.
    if (TLSchedule::SP)
        TLSchedule::SP->RemoveSchedule(TLLoopHandler::Bind<&UboButtonScale::onLoop>(this), this);
}

bool UboButtonScale::TakesPointer(const engine::PointerEventData& eventData) const {
    return m_Interactable && eventData.button == engine::InputButton::Left;
}

void UboButtonScale::OnPointerDown(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    transform().localScale = {scale, scale, 1};
    m_isDown = true;
    if (m_isLongPress && LongAudio) Play(LongAudio, true);
    if (m_downImg) ShowSprite(m_downImg);
}

void UboButtonScale::OnPointerUp(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    transform().localScale = {1, 1, 1};
    m_isDown = false;
    StopLongAudio();
    if (m_upImg) ShowSprite(m_upImg);
}

void UboButtonScale::OnPointerClick(engine::PointerEventData& eventData) {
    if (!TakesPointer(eventData)) return;
    if (BtnAudio) Play(BtnAudio, false);
    onClick.Invoke();
}

void UboButtonScale::onLoop(float) {
    // A press left over from before the button went non-interactable does not fire.
    if (m_isDown && m_Interactable) onLongPress.Invoke();
}

void UboButtonScale::StopLongAudio() {
    if (m_isLongPress && LongAudio && TLAudioManager::SP) TLAudioManager::SP->StopSound(LongAudio);
}

void UboButtonScale::ShowSprite(const engine::Ref<engine::Sprite>& sprite) {
    if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void UboButtonScale::Play(const engine::Ref<engine::AudioClip>& clip, bool loop) {
    if (TLAudioManager::SP) TLAudioManager::SP->PlaySound(clip, loop);
}

void UboButtonScale::Register() {
    engine::TypeBuilder<UboButtonScale>("UboButtonScale")
        .Field("scale", &UboButtonScale::scale)
        .Field("BtnAudio", &UboButtonScale::BtnAudio)
        .Field("LongAudio", &UboButtonScale::LongAudio)
        .Field("m_isLongPress", &UboButtonScale::m_isLongPress)
        .Field("onClick", &UboButtonScale::onClick)
        .Field("onLongPress", &UboButtonScale::onLongPress)
        .Field("m_image", &UboButtonScale::m_image)
        .Field("m_downImg", &UboButtonScale::m_downImg)
        .Field("m_upImg", &UboButtonScale::m_upImg)
        .Field("m_Interactable", &UboButtonScale::m_Interactable);
}
