#pragma once

#include "game/level/LevelScene.h"

// This game's level scene: the escape layer's level scene without the guide panel (this game's
// first level teaches with its own overlay), showing the HUD again at the first frame. The
// wardrobe panel belongs to the level that opened it and goes with it.
class DVLevelScene : public LevelScene {
public:
    void Start() override;
    void OnDestroy() override;

    static void Register();
};
