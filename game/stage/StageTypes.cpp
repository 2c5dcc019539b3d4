/*
 * Registers the stage types through one call; StageItem comes before NumStageItem, whose
 * registration names it, and a new stage type needs its line here.
 */
#include "game/stage/StageTypes.h"

#include "game/stage/BehaviourScript.h"
#include "game/stage/Bookmark.h"
#include "game/stage/CardStageScene.h"
#include "game/stage/DVStageScene.h"
#include "game/stage/NumStageItem.h"
#include "game/stage/StageItem.h"
#include "game/stage/StageScene.h"

void RegisterStageTypes() {
    StageItem::Register();
    NumStageItem::Register();
    Bookmark::Register();
    StageScene::Register();
    CardStageScene::Register();
    DVStageScene::Register();
    BehaviourScript::Register();
}
