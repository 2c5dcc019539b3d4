#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TypeBuilder.h"

#include <cmath>

namespace engine {

void SpriteRenderer::Draw(Renderer& renderer, const CameraView& view) {
    const Sprite* s = sprite.Get();
    const Texture* texture = s ? s->GetTexture() : nullptr;
    if (!texture) return;
    const Transform& t = transform();
    const Vec3 scale = t.LossyScale();
    const Vec2 size = s->Size();
    const float w = size.x * std::fabs(scale.x) * view.pixelsPerUnit;
    const float h = size.y * std::fabs(scale.y) * view.pixelsPerUnit;
    if (w <= 0 || h <= 0) return;

    QuadPlacement q;
    q.flipX = flipX != (scale.x < 0);
    q.flipY = flipY != (scale.y < 0);
    // Mirroring happens about the pivot, so the pivot moves to the other side of the rectangle.
    const float px = q.flipX ? 1 - s->Pivot().x : s->Pivot().x;
    const float py = q.flipY ? 1 - s->Pivot().y : s->Pivot().y;
    const SDL_FPoint at = view.ToPixels(t.Position());
    q.pivot = {px * w, (1 - py) * h};
    q.dest = {at.x - q.pivot.x, at.y - q.pivot.y, w, h};
    q.angle = -t.WorldRotationZ();
    q.color = color;
    const Material* material = GetMaterial();
    q.grey = material && material->DrawsGrey();
    renderer.DrawQuad(*texture, s->Rect(), q);
}

void SpriteRenderer::Register() {
    TypeBuilder<SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("material", &SpriteRenderer::sharedMaterial);
}

} // namespace engine
