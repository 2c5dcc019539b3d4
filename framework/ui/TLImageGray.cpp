/*
 * Applies m_IsGray as a keyword on the image's material. Awake, the setter and GetModifiedMaterial
 * all end in updateGray, which works on the cached m_Material. GetModifiedMaterial replaces that
 * cache with the material the UI hands over, so later switches reach that one.
 */
#include "framework/ui/TLImageGray.h"

#include "engine/core/GameObject.h"
#include "engine/render/Shader.h"
#include "engine/resources/TypeBuilder.h"

void TLImageGray::Awake() {
    // With an image set beforehand, m_Material stays empty until updateGray or GetModifiedMaterial
    // fills it.
    if (m_image) return;
    m_image = engine::Ref<engine::Image>(gameObject().GetComponent<engine::Image>());
    if (!m_image) return;
    m_Material = engine::Ref<engine::Material>(
        &m_image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault)));
    // Needed for a flag loaded as true: the setter ignores a value that does not change.
    updateGray();
}

void TLImageGray::IsGray(bool value) {
    if (m_IsGray == value) return;
    m_IsGray = value;
    updateGray();
}

engine::Material* TLImageGray::GetModifiedMaterial(engine::Material* baseMaterial) {
    m_Material = engine::Ref<engine::Material>(baseMaterial);
    updateMeterial();
    return baseMaterial;
}

void TLImageGray::updateMeterial() {
    if (m_Material) updateGray();
}

void TLImageGray::updateGray() {
    engine::Image* image = m_image.Get();
    if (!image) return;
    if (!m_Material) m_Material = image->material;
    // Before its first draw an authored image may have no material yet: grey one of its own
    // rather than the default that other images share.
    if (!m_Material && m_IsGray)
        m_Material = engine::Ref<engine::Material>(
            &image->SetMaterial(engine::Material::Create(engine::Shader::kUIDefault)));
    engine::Material* material = m_Material.Get();
    // Reached without a material only when grey is off, so there is nothing to clear.
    if (!material) return;
    material->SetKeyword(engine::Shader::kGreyKeyword, m_IsGray);
}

void TLImageGray::Register() {
    engine::TypeBuilder<TLImageGray>("TLImageGray")
        .Field("m_IsGray", &TLImageGray::m_IsGray)
        .Field("m_image", &TLImageGray::m_image);
}
