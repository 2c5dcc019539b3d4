/*
 * Makes the game's types known by name, so that content can refer to them. One function calls down
 * through the layers: the SDK and channel types first, then the game's single classes, then one
 * function per feature group, which registers its own list. A new type needs its Register call
 * here or in its group's function before content can name it.
 */
#include "game/GameTypes.h"

#include "game/achievements/AchievementTypes.h"
#include "game/actions/ActionTypes.h"
#include "game/core/KHConfig.h"
#include "game/inventory/InventoryTypes.h"
#include "game/launch/Launch.h"
#include "game/launch/LaunchScene.h"
#include "game/launch/LaunchSettings.h"
#include "game/launch/OpeningLevel.h"
#include "game/launch/Welcome.h"
#include "game/level/HotspotReveal.h"
#include "game/level/KHStageTransitionBase.h"
#include "game/level/KHStageTransitionDefault.h"
#include "game/level/KHStageTransitionMachine.h"
#include "game/level/KHStageTransitionOld.h"
#include "game/level/LevelScene.h"
#include "game/levels/DVLevelTypes.h"
#include "game/panels/PanelTypes.h"
#include "game/stage/StageTypes.h"

#include "channels/ChannelTypes.h"
#include "sdk/SdkTypes.h"

void RegisterGameTypes() {
    // The game's content names the classes of the layers beside it.
    RegisterSdkTypes();
    RegisterChannelTypes();
    KHConfig::Register();
    KHStageTransitionBase::Register();
    KHStageTransitionDefault::Register();
    KHStageTransitionOld::Register();
    KHStageTransitionMachine::Register();
    LevelScene::Register();
    HotspotReveal::Register();
    LaunchSettings::Register();
    Launch::Register();
    LaunchScene::Register();
    Welcome::Register();
    OpeningLevel::Register();
    // From here on a call covers a whole group; RegisterAchievementTypes, for one, makes eight
    // Register calls.
    RegisterStageTypes();
    RegisterInventoryTypes();
    RegisterActionTypes();
    RegisterPanelTypes();
    RegisterAchievementTypes();
    RegisterDVLevelTypes();
}
