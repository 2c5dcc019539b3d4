#pragma once

#include "engine/core/Component.h"

// Marks the first level's scene; it does nothing itself.
class DVLevel1 : public engine::Component {
public:
    static void Register();
};
