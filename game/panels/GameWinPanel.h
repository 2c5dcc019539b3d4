#pragma once

#include "game/panels/GameOverPanel.h"

// The win panel's view: the ways out of a won level, the next level among them.
class GameWinPanel : public GameOverPanel {
public:
    engine::Ref<TLButtonScale> NextBtn;

    static void Register();
};
