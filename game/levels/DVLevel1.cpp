/*
 * Registers the marker component by name, with no fields or methods.
 */
#include "game/levels/DVLevel1.h"

#include "engine/resources/TypeBuilder.h"

void DVLevel1::Register() {
    engine::TypeBuilder<DVLevel1>("DVLevel1");
}
