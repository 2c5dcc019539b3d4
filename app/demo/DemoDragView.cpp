/*
 * Logs whether the drop was accepted and then removes the view; a forced end removes it without a
 * log line.
 */
#include "app/demo/DemoDragView.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"

namespace app {

void DemoDragView::OnDrop(bool isDrop, DragDataInfo&) {
    engine::Log::Info(std::string(isDrop ? "drop accepted " : "drop refused ") + gameObject().Name());
    Vanish();
}

void DemoDragView::ForceDestroy() {
    Vanish();
}

void DemoDragView::Vanish() {
    // With no current world this does nothing.
    if (engine::World* world = engine::World::Current()) world->Destroy(gameObject());
}

void DemoDragView::Register() {
    engine::TypeBuilder<DemoDragView>("DemoDragView", "UIDragEntry");
}

} // namespace app
