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
    // Sizes the rectangle to the shown sprite's size in pixels (anchors collapsed to their
    // minimum); nothing without a sprite.
    void SetNativeSize();
};

} // namespace engine
