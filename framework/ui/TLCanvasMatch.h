#pragma once

#include "engine/core/Component.h"

// Makes the canvas scaler on its object scale like the root canvas: with the screen size, from
// the framework's reference resolution, matching the axis the director chose.
class TLCanvasMatch : public engine::Component {
public:
    void Start() override;

    static void Register();
};
