#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

// One tab of the wardrobe panel: a scroll view and its content.
class DVWDropsLayer : public engine::Component {
public:
    engine::Ref<engine::RectTransform> BagContent;
    engine::Ref<engine::ScrollRect> m_scroll;

    void Awake() override;
    void Refresh() {}

    static void Register();
};
