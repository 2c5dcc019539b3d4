/*
 * Accepts a drag only when its payload is a string equal to m_accepts, and logs the payload on a
 * drop.
 */
#include "app/demo/DemoDropTarget.h"

#include "framework/drag/DragDataInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

namespace app {

bool DemoDropTarget::DropJudge(DragDataInfo& dragDataInfo) {
    const std::string* payload = dragDataInfo.DataAs<std::string>();
    // A null pointer here means no string payload, and the drag is refused; the comparison is
    // exact, case included.
    return payload && *payload == m_accepts;
}

void DemoDropTarget::OnDrop(DragDataInfo& dragDataInfo) {
    const std::string* payload = dragDataInfo.DataAs<std::string>();
    engine::Log::Info(gameObject().Name() + " received " + (payload ? *payload : std::string("nothing")));
}

void DemoDropTarget::Register() {
    engine::TypeBuilder<DemoDropTarget>("DemoDropTarget", "DropComponent")
        .Field("m_accepts", &DemoDropTarget::m_accepts);
}

} // namespace app
