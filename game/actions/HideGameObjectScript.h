#pragma once

#include "engine/core/Component.h"

// Switches its own object off when it starts: for objects a level shows only later.
class HideGameObjectScript : public engine::Component {
public:
    void Start() override;

    static void Register();
};
