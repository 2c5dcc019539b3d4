#include "framework/effects/TLSpriteRendererOffsetUV.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Shader.h"
#include "engine/resources/TypeBuilder.h"

// The renderer gets an instance of its own, so that other renderers sharing its material keep
// still.
void TLSpriteRendererOffsetUV::Awake() {
    auto* renderer = gameObject().GetComponent<engine::RenderComponent>();
    if (!renderer) return;
    const engine::Material* current = renderer->GetMaterial();
    auto own = current ? current->Clone() : engine::Material::Create(engine::Shader::kSpritesDefault);
    m_Material = engine::Ref<engine::Material>(&renderer->SetMaterial(std::move(own)));
}

void TLSpriteRendererOffsetUV::Update() {
    const float dt = engine::Time::DeltaTime();
    m_UVOffset = {m_UVOffset.x + dt * m_SpeedX, m_UVOffset.y + dt * m_SpeedY};
    // Only upwards: a negative speed keeps counting below 0, which the renderer wraps when drawing.
    if (m_UVOffset.x > 1) m_UVOffset.x -= 1;
    if (m_UVOffset.y > 1) m_UVOffset.y -= 1;
    if (engine::Material* material = m_Material.Get()) material->mainTextureOffset = m_UVOffset;
}

void TLSpriteRendererOffsetUV::Register() {
    engine::TypeBuilder<TLSpriteRendererOffsetUV>("TLSpriteRendererOffsetUV")
        .Field("m_SpeedX", &TLSpriteRendererOffsetUV::m_SpeedX)
        .Field("m_SpeedY", &TLSpriteRendererOffsetUV::m_SpeedY)
        .Method("SetSpeedX", &TLSpriteRendererOffsetUV::SetSpeedX)
        .Method("SetSpeedY", &TLSpriteRendererOffsetUV::SetSpeedY);
}
