/*
 * Turns the graphics the UI system reports under a pointer into raycast results, numbered from 0
 * in the order reported.
 */
#include "engine/events/UiRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/events/PointerEventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiRaycaster::UiRaycaster(std::weak_ptr<UiSystem> system) : system_(std::move(system)) {
    RegisterRaycaster();
}

void UiRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    auto system = system_.lock();
    if (!system) return;
    system->RaycastAll(eventData.position, graphics_);
    int index = 0;
    for (Graphic* graphic : graphics_) {
        // Hits are appended, so what the list already held stays in front.
        RaycastResult& hit = results.emplace_back();
        hit.gameObject = Ref<GameObject>(&graphic->gameObject());
        hit.module = this;
        hit.index = index++;
        hit.screenPosition = eventData.position;
    }
    // Drops the raw pointers but keeps the capacity for the next call.
    graphics_.clear();
}

} // namespace engine
