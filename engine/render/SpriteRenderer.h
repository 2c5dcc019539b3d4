#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderComponent.h"

#include <SDL.h>

namespace engine {

class Sprite;
class Texture;
struct QuadPlacement;

// Draws a sprite at its object's transform: tinted by `color`, mirrored about the pivot by the
// flips, greyscale while its material has the UI shader's grey-mode keyword on, its picture
// shifted and wrapped by the material's main texture offset.
class SpriteRenderer : public RenderComponent {
public:
    Ref<Sprite> sprite;
    Color color{};
    bool flipX = false;
    bool flipY = false;

    void Draw(Renderer& renderer, const CameraView& view) override;

    static void Register();

private:
    void DrawOffset(Renderer& renderer, const Texture& texture, const SDL_Rect& rect,
                    const QuadPlacement& whole, Vec2 offset) const;
};

} // namespace engine
