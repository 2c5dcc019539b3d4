/*
 * Keeps the current stage between 1 and the stage count, derives the main camera's x from it and
 * reports changes as events. Init has to run first, because it fills the camera, interval and
 * script variable that later calls work with. Transform then stores the new stage and asks the
 * subclass's transformLogic whether the stage buttons may be refreshed now; a subclass that
 * answers false has to call updateStageBtn itself later.
 */
#include "game/level/KHStageTransitionBase.h"

#include "game/core/KHConfig.h"
#include "game/core/KHEvent.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLEventManager.h"

#include "engine/core/Transform.h"
#include "engine/core/Variant.h"
#include "engine/fsm/FsmGlobals.h"
#include "engine/render/Camera.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>
#include <array>

namespace {

void Raise(const char* tag, TLEventArgs args) {
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(tag, args);
}

} // namespace

void KHStageTransitionBase::Init(int stage, int totalStage) {
    // A level has at least one stage, so the current stage always names a real one.
    m_TotalStage = std::max(totalStage, 1);
    m_Camera = engine::Ref<engine::Camera>(TLDirector::SP ? TLDirector::SP->MainCamera() : nullptr);
    m_Interval = KHConfig::SP().KHStageTransitionInterval();
    m_PMCurStage = engine::FsmGlobals::Find(CurStageGlobal, engine::FsmVarType::Int);
    // Stored even when equal to the value before Init, so that stage 0 cannot survive Init.
    storeCurStage(clampStage(stage));
    // The configured interval is already in place here, so a variant that overwrites m_Interval in
    // this hook affects the first camera placement too.
    init();
    moveCamera();
    updateStageBtn();
}

int KHStageTransitionBase::Transform(int stage) {
    if (stage != m_CurStage) {
        setCurStage(stage);
        if (transformLogic()) updateStageBtn();
    }
    return m_CurStage;
}

int KHStageTransitionBase::clampStage(int stage) const {
    return stage <= 0 ? 1 : std::min(stage, m_TotalStage);
}

// Every stage change goes through here, which keeps m_CurStage and the scripts' global variable
// equal; the variable may be absent.
void KHStageTransitionBase::storeCurStage(int stage) {
    m_CurStage = stage;
    if (m_PMCurStage) m_PMCurStage->Set(engine::Variant(static_cast<std::int32_t>(stage)));
}

void KHStageTransitionBase::setCurStage(int stage) {
    if (stage == m_CurStage) return;
    storeCurStage(clampStage(stage));
}

void KHStageTransitionBase::moveCamera() {
    if (engine::Camera* camera = m_Camera.Get()) {
        const engine::Vec3 at = camera->transform().Position();
        // Stage 1 sits at x = 0. With an interval of 8.55, stage 3 puts the camera at 8.55 * 2 =
        // 17.1.
        camera->transform().SetPosition({m_Interval * static_cast<float>(m_CurStage - 1), at.y, at.z});
    }
    const std::array<engine::Variant, 2> args{engine::Variant(true),
                                              engine::Variant(KHHelpUtils::StageVisbleBox_Switch_Mask)};
    Raise(KHEvent::KHUI_GameUI_VisbleStageBtnBox, args);
}

void KHStageTransitionBase::updateStageBtn() {
    // The single-stage test comes first because stage 1 of 1 would also pass the test for the
    // first stage. With three stages, stages 1, 2 and 3 give modes 0, 1 and 2.
    std::int32_t mode = 2;
    if (m_TotalStage <= 1)
        mode = -1;
    else if (m_CurStage < 2)
        mode = 0;
    else if (m_CurStage < m_TotalStage)
        mode = 1;
    const std::array<engine::Variant, 1> args{engine::Variant(mode)};
    Raise(KHEvent::KHUI_GameUI_UpdateStageBtn, args);
}

void KHStageTransitionBase::Register() {
    engine::TypeBuilder<KHStageTransitionBase>("KHStageTransitionBase");
}
