#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// One authored step of the tutorial overlay: where its list item and its target are.
class DVGuidePos : public engine::Component {
public:
    engine::Vec2 listPos{};
    engine::Vec2 subPos{};
    bool isDrop = false;
    bool isEnd = false;

    bool GetIsDrop() const { return isDrop; }
    bool GetIsEnd() const { return isEnd; }

    static void Register();
};
