#pragma once

#include "engine/core/Math.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class Sprite;

// Draws a sprite at its object's transform: tinted by `color`, mirrored about the pivot by the
// flips, greyscale while its material has the UI shader's grey-mode keyword on.
class SpriteRenderer : public RenderComponent {
public:
    Ref<Sprite> sprite;
    Color color{};
    bool flipX = false;
    bool flipY = false;

    void Draw(Renderer& renderer, const CameraView& view) override;

    static void Register();
};

} // namespace engine
