/*
 * Registers StageItem under the name that NumStageItem's registration refers to.
 */
#include "game/stage/StageItem.h"

#include "engine/resources/TypeBuilder.h"

void StageItem::Register() {
    engine::TypeBuilder<StageItem>("StageItem");
}
