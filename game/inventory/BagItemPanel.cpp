/*
 * Registers the close-up's view type and binds its four fields to their names.
 */
#include "game/inventory/BagItemPanel.h"

#include "engine/resources/TypeBuilder.h"

void BagItemPanel::Register() {
    engine::TypeBuilder<BagItemPanel>("BagItemPanel", "GameUIChildView")
        .Field("box", &BagItemPanel::box)
        .Field("itemImg", &BagItemPanel::itemImg)
        .Field("okBtn", &BagItemPanel::okBtn)
        .Field("audioClip", &BagItemPanel::audioClip);
}
