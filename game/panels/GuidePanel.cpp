/*
 * Registers the guide view as a TLUIBaseView with no fields of its own.
 */
#include "game/panels/GuidePanel.h"

#include "engine/resources/TypeBuilder.h"

void GuidePanel::Register() {
    engine::TypeBuilder<GuidePanel>("GuidePanel", "TLUIBaseView");
}
