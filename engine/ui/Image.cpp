#include "engine/ui/Image.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    const Sprite* shown = activeSprite();
    if (!rt || !shown) return;
    rt->SyncWithAncestors();
    rt->anchorMax = rt->anchorMin;
    rt->SetSizeDelta({static_cast<float>(shown->Rect().w), static_cast<float>(shown->Rect().h)});
    SetVerticesDirty();
}

} // namespace engine
