/*
 * Static helpers without state of their own: they reach the event manager and the director through
 * SP and do nothing when it is null.
 */
#include "game/actions/KHActionSupport.h"

#include "game/core/BagItemVoCfgMgr.h"

#include "framework/core/TLDirector.h"
#include "framework/core/TLEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/events/Physics2DEventRaycaster.h"
#include "engine/fsm/FsmAction.h"
#include "engine/render/Camera.h"

#include <span>
#include <string>

void KHActionSupport::Raise(const char* tag, std::initializer_list<engine::Variant> args) {
    // The span only views the initializer list's array, which lives no longer than the caller's
    // statement.
    if (TLEventManager::SP) TLEventManager::SP->ExecuteEvent(tag, std::span(args.begin(), args.size()));
}

void KHActionSupport::SetSceneRaycasterEnabled(bool enabled) {
    engine::Camera* camera = TLDirector::SP ? TLDirector::SP->MainCamera() : nullptr;
    if (!camera) return;
    if (auto* raycaster = camera->gameObject().GetComponent<engine::Physics2DEventRaycaster>())
        raycaster->SetEnabled(enabled);
}

bool KHActionSupport::KnownItem(const engine::FsmAction& action, std::int32_t itemID, bool& warned) {
    if (BagItemVoCfgMgr::SP().Has(itemID)) return true;
    // The caller owns the flag, so an action entered ten times with a bad id warns once but gets
    // false ten times.
    if (!warned)
        action.Warning("item " + std::to_string(itemID) + " is not in " +
                       std::string(BagItemVoCfgMgr::TableName) + "; the bag is not told");
    warned = true;
    return false;
}
