/*
 * Registers the marker component by name, without any fields.
 */
#include "game/levels/DVGuideItem.h"

#include "engine/resources/TypeBuilder.h"

void DVGuideItem::Register() {
    engine::TypeBuilder<DVGuideItem>("DVGuideItem");
}
