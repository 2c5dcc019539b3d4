#pragma once

#include "engine/core/Component.h"

// Marks an object of the per-level achievement screen; it has no fields and does nothing.
class UboAchievementID : public engine::Component {
public:
    static void Register();
};
