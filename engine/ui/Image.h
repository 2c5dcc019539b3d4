#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the rectangle, tinted by the colour; a solid rectangle when there is
// no sprite. The override sprite, when set, is shown instead of the sprite.
class Image : public Graphic {
public:
    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;

    Sprite* activeSprite() const { return overrideSprite ? overrideSprite.Get() : sprite.Get(); }
    // Sizes the rectangle to the shown sprite's native size, its world size times
    // Sprite::kPixelsPerUnit canvas pixels (its pixel size at 100 pixels per unit; half of it for
    // art drawn at 200); anchors collapse to their minimum; nothing without a sprite.
    void SetNativeSize();
};

} // namespace engine
