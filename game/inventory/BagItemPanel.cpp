#include "game/inventory/BagItemPanel.h"

#include "game/core/KHEvent.h"
#include "game/core/RaiseEvent.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void BagItemPanel::Show() {
    if (gameObject().Parent()) {
        gameObject().SetActive(true);
        return;
    }
    RaiseEvent(KHEvent::KHUI_GameUI_AddChild, engine::Ref<engine::Object>(this));
}

void BagItemPanel::Register() {
    engine::TypeBuilder<BagItemPanel>("BagItemPanel", "TLUIBaseView")
        .Field("box", &BagItemPanel::box)
        .Field("itemImg", &BagItemPanel::itemImg)
        .Field("okBtn", &BagItemPanel::okBtn)
        .Field("audioClip", &BagItemPanel::audioClip);
}
