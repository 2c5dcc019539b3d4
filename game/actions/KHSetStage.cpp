#include "game/actions/KHSetStage.h"

#include "game/actions/KHActionSupport.h"
#include "game/core/KHEvent.h"

#include "engine/fsm/FsmActionBuilder.h"

void KHSetStage::OnEnter() {
    // Two arguments: the second is the stage itself, not a step.
    KHActionSupport::Raise(KHEvent::ChangeStage, {engine::Variant(0), engine::Variant(Stage.Value())});
    Finish();
}

void KHSetStage::Register() {
    engine::FsmActionBuilder<KHSetStage>("KHSetStage").Param("Stage", &KHSetStage::Stage);
}
