#pragma once

#include "engine/core/Component.h"

// Marks an item of the tutorial overlay; it does nothing itself.
class DVGuideItem : public engine::Component {
public:
    static void Register();
};
