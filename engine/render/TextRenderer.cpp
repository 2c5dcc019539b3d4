/*
 * Turns the component's public fields into one quad on the screen. Draw goes through Block, which
 * copies changed fields into the TextBlock, then scales and anchors the resulting texture by the
 * object's transform and the camera view. The fields can be written directly, since the next Block
 * call picks up the difference.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextBlock& TextRenderer::Block() {
    const TextStyle& current = block_.Style();
    // Clamped before the comparison, so an out-of-range value settles after one copy: 12 becomes 8
    // (LowerRight) and matches the stored style from then on.
    const auto align = static_cast<TextAlignment>(std::clamp(alignment, 0, 8));
    // Compared field by field so that an unchanged label copies nothing per frame.
    if (current.font != font || current.fontSize != fontSize || !(current.color == color) ||
        current.alignment != align || current.wrap != wrap || current.width != width) {
        TextStyle style;
        style.font = font;
        style.fontSize = fontSize;
        style.color = color;
        style.alignment = align;
        style.wrap = wrap;
        style.width = width;
        block_.SetStyle(style);
    }
    if (block_.Text() != text) block_.SetText(text);
    return block_;
}

void TextRenderer::Draw(Renderer& renderer, const CameraView& view) {
    TextBlock& block = Block();
    const Texture* texture = block.GetTexture();
    if (!texture) return;
    const Transform& t = transform();
    // With 100 reference pixels to a unit, an object scale of 1 and a view of 50 pixels to a unit
    // give 0.5, so a texture 200 wide covers 100 pixels.
    const float scale = std::fabs(t.LossyScale().y) * view.pixelsPerUnit / Sprite::kPixelsPerUnit;
    const float w = static_cast<float>(texture->Width()) * scale;
    const float h = static_cast<float>(texture->Height()) * scale;
    const SDL_FPoint at = view.ToPixels(t.Position());
    const TextStyle& style = block.Style();
    QuadPlacement q;
    // Column and Row of 0, 1 or 2 become none, half or all of the size. For LowerRight the pivot
    // is (w, h), and taking it off the position puts the quad's lower-right corner there.
    q.pivot = {w * 0.5f * static_cast<float>(style.Column()), h * 0.5f * static_cast<float>(style.Row())};
    q.dest = {at.x - q.pivot.x, at.y - q.pivot.y, w, h};
    q.angle = -t.WorldRotationZ();
    q.color = color;
    const Material* material = GetMaterial();
    q.grey = material && material->DrawsGrey();
    renderer.DrawQuad(*texture, SDL_Rect{0, 0, texture->Width(), texture->Height()}, q);
}

void TextRenderer::Register() {
    TypeBuilder<TextRenderer>("TextRenderer")
        .Field("text", &TextRenderer::text)
        .Field("font", &TextRenderer::font)
        .Field("fontSize", &TextRenderer::fontSize)
        .Field("color", &TextRenderer::color)
        .Field("alignment", &TextRenderer::alignment)
        .Field("wrap", &TextRenderer::wrap)
        .Field("width", &TextRenderer::width)
        .Field("sortingLayerName", &TextRenderer::sortingLayerName)
        .Field("sortingOrder", &TextRenderer::sortingOrder)
        .Field("material", &TextRenderer::sharedMaterial);
}

} // namespace engine
