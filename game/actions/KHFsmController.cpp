/*
 * Maps instance ids to machine handles and switches only machines found in the map. Each
 * controller that wakes replaces the previous one in s_Instance.
 */
#include "game/actions/KHFsmController.h"

#include "framework/core/KHHelpUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fsm/StateMachine.h"
#include "engine/resources/TypeBuilder.h"

void KHFsmController::Awake() {
    // Room for 64 machines avoids rehashing while a level registers them; it is no upper limit.
    m_Fsms.reserve(Capacity);
    s_Instance = engine::Ref<KHFsmController>(this);
}

void KHFsmController::AddFsm(engine::StateMachine* fsm) {
    if (!fsm) return;
    // try_emplace leaves an existing entry alone and reports false in second, which leads to the
    // warning.
    if (!m_Fsms.try_emplace(fsm->InstanceId(), engine::Ref<engine::StateMachine>(fsm)).second)
        engine::Log::Warning("KHFsmController: machine '" + fsm->MachineName() + "' on '" +
                             fsm->gameObject().Path() +
                             "' is registered twice; the first registration stays");
}

void KHFsmController::RemoveFsm(engine::StateMachine* fsm) {
    // Erasing an id that was never added does nothing.
    if (fsm) m_Fsms.erase(fsm->InstanceId());
}

void KHFsmController::ChangeFSMState(engine::StateMachine* fsm, const std::string& stateName) {
    if (!fsm) return;
    const auto it = m_Fsms.find(fsm->InstanceId());
    if (it != m_Fsms.end()) KHHelpUtils::ChangeFSMState(it->second.Get(), stateName);
}

bool KHFsmController::Has(const engine::StateMachine* fsm) const {
    return fsm && m_Fsms.contains(fsm->InstanceId());
}

void KHFsmController::Register() {
    engine::TypeBuilder<KHFsmController>("KHFsmController");
}
