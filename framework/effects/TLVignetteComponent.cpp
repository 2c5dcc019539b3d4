/*
 * Draws the vignette by blitting the picture through a material of its own. Start finds the camera
 * and creates the material; OnRenderImage then projects the world centre into the picture and
 * hands centre, colour and settings to the shader. Before Start, or with no camera on the object,
 * the picture is copied unchanged.
 */
#include "framework/effects/TLVignetteComponent.h"

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/render/VignetteShader.h"
#include "engine/resources/TypeBuilder.h"

// Clamps at both ends: 2 becomes 1.5 and -1 becomes -0.01.
void TLVignetteComponent::Intensity(float value) {
    if (value > kMaxIntensity)
        m_Intensity = kMaxIntensity;
    else if (static_cast<double>(value) < kMinIntensity)
        m_Intensity = static_cast<float>(kMinIntensity);
    else
        m_Intensity = value;
}

void TLVignetteComponent::Start() {
    m_Camera = engine::Ref<engine::Camera>(gameObject().GetComponent<engine::Camera>());
    m_Material = engine::Material::Create(engine::Shader::kVignette);
}

void TLVignetteComponent::OnRenderImage(engine::Renderer& renderer, const engine::RenderImage& source) {
    const engine::Camera* camera = m_Camera.Get();
    // The size test also keeps the divisions below from dividing by zero.
    if (!camera || !m_Material || source.width <= 0 || source.height <= 0) {
        engine::Graphics::Blit(renderer, source);
        return;
    }
    const engine::Vec3 screen =
        camera->WorldToScreenPoint({m_CenterPos.x, m_CenterPos.y, 0}, source.width, source.height);
    // Pixels become a share: x = 480 in a picture 1920 wide gives 0.25. A centre outside the
    // picture gives values below 0 or above 1.
    m_uvPos = {screen.x / static_cast<float>(source.width), screen.y / static_cast<float>(source.height)};
    m_Material->SetColor(engine::VignetteShader::kColor, m_Color);
    m_Material->SetVector(engine::VignetteShader::kCenter, {m_uvPos.x, m_uvPos.y, 0, 0});
    m_Material->SetVector(engine::VignetteShader::kSettings, {m_Intensity, m_Smooth, 0, 0});
    engine::Graphics::Blit(renderer, source, m_Material.get());
}

void TLVignetteComponent::Register() {
    engine::TypeBuilder<TLVignetteComponent>("TLVignetteComponent")
        .Field("m_Color", &TLVignetteComponent::m_Color)
        .Field("m_CenterPos", &TLVignetteComponent::m_CenterPos)
        .Field("m_Intensity", &TLVignetteComponent::m_Intensity)
        .Field("m_Smooth", &TLVignetteComponent::m_Smooth)
        .Method("SetIntensity", &TLVignetteComponent::setIntensityFromContent);
}
