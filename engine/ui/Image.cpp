/*
 * Fits an image's rectangle to its shown sprite, collapsing the anchors first so that the size
 * delta alone is the size.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite* shown = activeSprite();
    if (!rt || !shown) return;
    rt->SyncWithAncestors();
    rt->anchorMax = rt->anchorMin;
    const Vec2 size = shown->Size();
    rt->SetSizeDelta({size.x * Sprite::kPixelsPerUnit, size.y * Sprite::kPixelsPerUnit});
    SetVerticesDirty();
}

} // namespace engine
