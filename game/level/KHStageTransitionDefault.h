#pragma once

#include "game/level/KHStageTransitionBase.h"

// Moves the camera at once, one configured stage width per stage.
class KHStageTransitionDefault : public KHStageTransitionBase {
public:
    static void Register();

protected:
    bool transformLogic() override;
};
