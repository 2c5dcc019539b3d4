#pragma once

#include "engine/core/Component.h"

#include <functional>

// Drives a desktop stand-in ad while it is on screen: its countdown runs on real (unscaled) time,
// as a video on a phone plays on whatever the game's time scale is.
class TLDesktopAdOverlay : public engine::Component {
public:
    std::function<void(float seconds)> onFrame;

    void Update() override;
};
