/*
 * Starts a drag by building its view from a template, then filling a drag record with the view's
 * entry component and the source object's name. DemoDropTarget compares that name with the one it
 * accepts, so renaming the object changes which target takes it.
 */
#include "app/demo/DemoDragSource.h"

#include "framework/drag/DragDataInfo.h"
#include "framework/drag/DragEntryComponent.h"
#include "framework/drag/DragManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/TypeBuilder.h"

namespace app {

void DemoDragSource::Start() {
    DragManager::SP().Init(); // a second registration only updates the first
}

std::shared_ptr<DragDataInfo> DemoDragSource::StartDrag() {
    engine::World* world = engine::World::Current();
    engine::GameObject* view = world ? world->Instantiate(m_viewTemplate, m_viewParent.Get()) : nullptr;
    // No world, no view and a view without the entry component all end as a null entry, so one
    // branch reports them; only the last has a view to destroy.
    auto* entry = view ? view->GetComponent<DragEntryComponent>() : nullptr;
    if (!entry) {
        engine::Log::Warning("DemoDragSource on " + gameObject().Name() + ": template '" + m_viewTemplate +
                             "' makes no dragged view");
        if (view) world->Destroy(*view);
        return nullptr;
    }
    auto drag = std::make_shared<DragDataInfo>();
    drag->DragEntry = engine::Ref<DragEntryComponent>(entry);
    drag->Data = gameObject().Name();
    entry->BeginDrag(drag->Data);
    engine::Log::Info("drag started " + gameObject().Name());
    return drag;
}

void DemoDragSource::Register() {
    engine::TypeBuilder<DemoDragSource>("DemoDragSource")
        .Field("m_viewTemplate", &DemoDragSource::m_viewTemplate)
        .Field("m_viewParent", &DemoDragSource::m_viewParent);
}

} // namespace app
