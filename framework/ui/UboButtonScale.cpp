/*
 * Gives the shared button behaviour its look and sound for a sprite in the scene. The hooks called
 * by the base swap the sprite and play or stop clips, and greying is a shader keyword on the
 * renderer's material. Sprites, clips and the audio manager may be absent, and the step concerned
 * is then skipped.
 */
#include "framework/ui/UboButtonScale.h"

#include "framework/audio/TLAudioManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/resources/TypeBuilder.h"

void UboButtonScale::Awake() {
    // A renderer that is already set keeps its material; one found here gets a new UI material.
    if (m_image) return;
    m_image = engine::Ref<engine::SpriteRenderer>(gameObject().GetComponent<engine::SpriteRenderer>());
    if (m_image) m_image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
}

void UboButtonScale::ApplyGreyKeyword() {
    engine::SpriteRenderer* renderer = m_image.Get();
    if (!renderer) return;
    engine::Material* material = renderer->GetMaterial();
    // The keyword needs a material to be set on, so a renderer without one gets it here.
    if (!material) material = &renderer->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
    material->SetKeyword(engine::Shader::kGreyKeyword, !m_Interactable);
}

void UboButtonScale::OnPressed() {
    // Looped for as long as the button is held; OnReleased stops it.
    if (m_isLongPress && LongAudio) Play(LongAudio, true);
    if (m_downImg) ShowSprite(m_downImg);
}

void UboButtonScale::OnReleased() {
    StopLongAudio();
    if (m_upImg) ShowSprite(m_upImg);
}

void UboButtonScale::OnClicked() {
    if (BtnAudio) Play(BtnAudio, false);
}

void UboButtonScale::StopLongAudio() {
    if (m_isLongPress && LongAudio && TLAudioManager::SP) TLAudioManager::SP->StopSound(LongAudio);
}

void UboButtonScale::ShowSprite(const engine::Ref<engine::Sprite>& sprite) {
    // Looks up the renderer on this object instead of using m_image, which may be set to a
    // different one.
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
