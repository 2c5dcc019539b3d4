#pragma once

#include "game/level/KHStageTransitionBase.h"

// Moves the camera at once with the fixed stage width of the older levels.
class KHStageTransitionOld : public KHStageTransitionBase {
public:
    static constexpr float OldInterval = 7.5f;

    static void Register();

protected:
    void init() override;
    bool transformLogic() override;
};
