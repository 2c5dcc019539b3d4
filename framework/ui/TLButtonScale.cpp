/*
 * Gives the button's image a material of its own and switches the grey keyword on it. Awake makes
 * that material only when it has to look the image up itself; ApplyGreyKeyword makes one later for
 * an image that still lacks it.
 */
#include "framework/ui/TLButtonScale.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/resources/TypeBuilder.h"

void TLButtonScale::Awake() {
    // An image set beforehand keeps whatever material it has.
    if (m_image) return;
    m_image = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (m_image) m_image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
}

void TLButtonScale::ApplyGreyKeyword() {
    engine::Image* image = m_image.Get();
    if (!image) return;
    // An image without a material of its own would otherwise grey every image drawn by default.
    engine::Material* material = image->material.Get();
    if (!material) material = &image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault));
    // The keyword is the inverse of the flag: m_Interactable false turns grey on.
    material->SetKeyword(engine::Shader::kGreyKeyword, !m_Interactable);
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
