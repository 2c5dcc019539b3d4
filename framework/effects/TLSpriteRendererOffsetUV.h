#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

// Makes the texture of the sprite renderer on its object drift at a constant speed (clouds past
// a window, water), through the renderer's own material instance.
class TLSpriteRendererOffsetUV : public engine::Component {
public:
    // Texture widths (heights) per second of game time.
    float m_SpeedX = 0;
    float m_SpeedY = 0;

    void SetSpeedX(float speed) { m_SpeedX = speed; }
    void SetSpeedY(float speed) { m_SpeedY = speed; }
    engine::Vec2 UVOffset() const { return m_UVOffset; }
    engine::Material* material() const { return m_Material.Get(); }

    void Awake() override;
    void Update() override;

    static void Register();

private:
    engine::Ref<engine::Material> m_Material;
    engine::Vec2 m_UVOffset{};
};
