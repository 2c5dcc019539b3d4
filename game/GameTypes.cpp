#include "game/GameTypes.h"

#include "game/core/KHConfig.h"
#include "game/level/KHStageTransitionBase.h"
#include "game/level/KHStageTransitionDefault.h"
#include "game/level/KHStageTransitionMachine.h"
#include "game/level/KHStageTransitionOld.h"
#include "game/level/LevelScene.h"

void RegisterGameTypes() {
    KHConfig::Register();
    KHStageTransitionBase::Register();
    KHStageTransitionDefault::Register();
    KHStageTransitionOld::Register();
    KHStageTransitionMachine::Register();
    LevelScene::Register();
}
