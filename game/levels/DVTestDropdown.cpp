/*
 * Registers the type with DVWardrobeDropdown as its base, adding nothing.
 */
#include "game/levels/DVTestDropdown.h"

#include "engine/resources/TypeBuilder.h"

void DVTestDropdown::Register() {
    engine::TypeBuilder<DVTestDropdown>("DVTestDropdown", "DVWardrobeDropdown");
}
