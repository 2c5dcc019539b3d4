#pragma once

#include "game/core/BagItemVo.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The enlarged icon on the first child of a dragged item's view.
class ItemClick : public engine::Component {
public:
    // None: the image on the same object.
    engine::Ref<engine::Image> m_img;

    // The item's icon at its own size, scaled up by a fifth; nothing without an image.
    void CreateImgShader(const BagItemVo& record);

    static void Register();
};
