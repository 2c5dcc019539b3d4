/*
 * Fills the counter's labels in Awake, skipping those that are not set. The ID is written as text
 * to sz2_text and copied from there to a label below it, and sz1_text starts at 0. The remaining
 * references are registered but not read here.
 */
#include "game/stage/BehaviourScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fsm/StateMachine.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <string>

void BehaviourScript::Awake() {
    if (engine::Text* id = sz2_text.Get()) {
        id->SetText(std::to_string(ID));
        const engine::Transform& box = id->gameObject().transform();
        // Only the first child is looked at: with ID 7 and a Text there, both labels read 7.
        if (box.ChildCount() > 0)
            if (auto* under = box.GetChild(0)->gameObject().GetComponent<engine::Text>())
                under->SetText(id->text);
    }
    if (engine::Text* count = sz1_text.Get()) count->SetText("0");
}

void BehaviourScript::Register() {
    engine::TypeBuilder<BehaviourScript>("BehaviourScript")
        .Field("ID", &BehaviourScript::ID)
        .Field("sz1_text", &BehaviourScript::sz1_text)
        .Field("textui", &BehaviourScript::textui)
        .Field("sz2_text", &BehaviourScript::sz2_text)
        .Field("off_img", &BehaviourScript::off_img)
        .Field("on_img", &BehaviourScript::on_img)
        .Field("FsmComponent", &BehaviourScript::FsmComponent);
}
