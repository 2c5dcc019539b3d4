/*
 * Exposes the view's references to content, with TLUIBaseView as the base; the behaviour is in
 * DVWardrobePanelCtrl, which reads the button, dropdown, tabs and sound.
 */
#include "game/levels/DVWardrobePanel.h"

#include "engine/resources/TypeBuilder.h"

void DVWardrobePanel::Register() {
    engine::TypeBuilder<DVWardrobePanel>("DVWardrobePanel", "TLUIBaseView")
        .Field("BG", &DVWardrobePanel::BG)
        .Field("okBtn", &DVWardrobePanel::okBtn)
        .Field("dropdown", &DVWardrobePanel::dropdown)
        .Field("panel", &DVWardrobePanel::panel)
        .Field("audioClip", &DVWardrobePanel::audioClip);
}
