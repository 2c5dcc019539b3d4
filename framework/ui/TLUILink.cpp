/*
 * On waking, passes its own object to the controller registered under its UI id, which takes over
 * the view component found there. The controller has to be registered before that, as the link is
 * tried just once.
 */
#include "framework/ui/TLUILink.h"

#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIMananger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

#include <string>

void TLUILink::Awake() {
    TLUIBaseCtrl* ctrl = TLUIMananger::SP().GetUICtrl(UIID);
    if (!ctrl) {
        engine::Log::Warning("'" + gameObject().Name() + "' links UI id " + std::to_string(UIID) +
                             ", which has no controller");
        return;
    }
    ctrl->Link(gameObject());
}

void TLUILink::Register() {
    engine::TypeBuilder<TLUILink>("TLUILink").Field("UIID", &TLUILink::UIID);
}
