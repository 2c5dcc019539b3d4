/*
 * Shows a bag item's atlas sprite on an image at its native size, then scales it to 1.2 on x and
 * y.
 */
#include "game/inventory/ItemClick.h"

#include "game/core/KHAtlasManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeBuilder.h"

void ItemClick::CreateImgShader(const BagItemVo& record) {
    engine::Image* image = gameObject().GetComponent<engine::Image>();
    // m_img is read only when this object has no image of its own.
    if (!image) image = m_img.Get();
    if (!image) return;
    image->sprite = engine::Ref<engine::Sprite>(KHAtlasManager::SP().GetSprite(record.IconUrl));
    image->SetNativeSize();
    image->transform().localScale = {1.2f, 1.2f, 1};
}

void ItemClick::Register() {
    engine::TypeBuilder<ItemClick>("ItemClick").Field("m_img", &ItemClick::m_img);
}
