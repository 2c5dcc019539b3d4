#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"

#include <memory>

// Darkens its camera's picture towards a colour around a lit circle whose centre is a point of
// the world, so the light stays on that point while the camera moves.
class TLVignetteComponent : public engine::ImageEffect {
public:
    static constexpr float kMaxIntensity = 1.5f;
    static constexpr double kMinIntensity = -0.01;

    engine::Color m_Color{0, 0, 0, 1};
    engine::Vec2 m_CenterPos{};
    float m_Intensity = 1;
    float m_Smooth = 0.01f;

    float Intensity() const { return m_Intensity; }
    // Kept within -0.01 and 1.5.
    void Intensity(float value);
    engine::Vec2 CenterPos() const { return m_CenterPos; }
    void CenterPos(engine::Vec2 value) { m_CenterPos = value; }
    // The centre as a share of the picture, from its bottom-left corner, as last drawn.
    engine::Vec2 UvPos() const { return m_uvPos; }
    const engine::Material* material() const { return m_Material.get(); }

    void Start() override;
    void OnRenderImage(engine::Renderer& renderer, const engine::RenderImage& source) override;

    static void Register();

private:
    void setIntensityFromContent(float value) { Intensity(value); }

    engine::Ref<engine::Camera> m_Camera;
    std::unique_ptr<engine::Material> m_Material;
    engine::Vec2 m_uvPos{};
};
