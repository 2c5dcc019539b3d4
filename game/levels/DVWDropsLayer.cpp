/*
 * Caches the scroll view of its own object and takes BagContent from it; without a scroll view
 * BagContent is left as it was.
 */
#include "game/levels/DVWDropsLayer.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void DVWDropsLayer::Awake() {
    m_scroll = engine::Ref<engine::ScrollRect>(gameObject().GetComponent<engine::ScrollRect>());
    if (engine::ScrollRect* scroll = m_scroll.Get()) BagContent = scroll->content;
}

void DVWDropsLayer::Register() {
    engine::TypeBuilder<DVWDropsLayer>("DVWDropsLayer");
}
