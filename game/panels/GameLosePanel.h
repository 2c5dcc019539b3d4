#pragma once

#include "game/panels/GameOverPanel.h"

#include "engine/ui/Button.h"

// The lose panel's view: the ways out of a lost level and the hint for a rewarded video.
class GameLosePanel : public GameOverPanel {
public:
    engine::Ref<engine::Button> TipBtn;

    static void Register();
};
