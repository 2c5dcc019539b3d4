#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TypeBuilder.h"

#include <cmath>

namespace engine {

namespace {

// The fraction of a texture offset that shows, 0 to 1: textures repeat.
float Wrapped(float offset) {
    return offset - std::floor(offset);
}

// One piece of a wrapped sprite: a part of the sprite's rectangle and where it lands, in pixels
// from the quad's top-left corner before any flip.
struct Piece {
    SDL_Rect source;
    float x, y, w, h;
};

} // namespace

// Shifted by the material's texture offset (x moves the picture left, y down, in sprite widths
// and heights) and wrapped around, as a repeating texture would be: up to four pieces of the
// rectangle, each drawn where the shift puts it.
void SpriteRenderer::DrawOffset(Renderer& renderer, const Texture& texture, const SDL_Rect& rect,
                                const QuadPlacement& whole, Vec2 offset) const {
    const int sx = static_cast<int>(std::lround(Wrapped(offset.x) * rect.w)) % std::max(rect.w, 1);
    const int sy = static_cast<int>(std::lround(Wrapped(offset.y) * rect.h)) % std::max(rect.h, 1);
    const float scaleX = whole.dest.w / static_cast<float>(rect.w);
    const float scaleY = whole.dest.h / static_cast<float>(rect.h);
    // Columns from sx to the end come first; rows from the bottom sy rows come on top.
    const int columns[2][2] = {{rect.x + sx, rect.w - sx}, {rect.x, sx}};
    const int rows[2][2] = {{rect.y + rect.h - sy, sy}, {rect.y, rect.h - sy}};
    float y = 0;
    for (const auto& row : rows) {
        float x = 0;
        for (const auto& column : columns) {
            const Piece piece{
                {column[0], row[0], column[1], row[1]}, x, y, column[1] * scaleX, row[1] * scaleY};
            x += piece.w;
            if (piece.source.w <= 0 || piece.source.h <= 0) continue;
            QuadPlacement q = whole;
            const float px = whole.flipX ? whole.dest.w - piece.x - piece.w : piece.x;
            const float py = whole.flipY ? whole.dest.h - piece.y - piece.h : piece.y;
            q.dest = {whole.dest.x + px, whole.dest.y + py, piece.w, piece.h};
            q.pivot = {whole.pivot.x - px, whole.pivot.y - py};
            renderer.DrawQuad(texture, piece.source, q);
        }
        y += row[1] * scaleY;
    }
}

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
    const Vec2 offset = material ? material->mainTextureOffset : Vec2{};
    if (Wrapped(offset.x) == 0 && Wrapped(offset.y) == 0)
        renderer.DrawQuad(*texture, s->Rect(), q);
    else
        DrawOffset(renderer, *texture, s->Rect(), q, offset);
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
