/*
 * Registers the tutorial step component and binds its two positions and two flags by name.
 */
#include "game/levels/DVGuidePos.h"

#include "engine/resources/TypeBuilder.h"

void DVGuidePos::Register() {
    engine::TypeBuilder<DVGuidePos>("DVGuidePos")
        .Field("listPos", &DVGuidePos::listPos)
        .Field("subPos", &DVGuidePos::subPos)
        .Field("isDrop", &DVGuidePos::isDrop)
        .Field("isEnd", &DVGuidePos::isEnd);
}
