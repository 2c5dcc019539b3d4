#include "engine/events/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/BaseEventData.h"
#include "engine/events/BaseInputModule.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/events/PointerEventData.h"

#include <algorithm>

namespace engine {

void EventSystem::Install(World& world) {
    world.AddPhaseHook(FramePhase::EventSystem, [] {
        if (EventSystem* system = current()) system->Tick();
    });
}

void EventSystem::OnEnable() {
    current_ = Ref<EventSystem>(this);
}

void EventSystem::OnDisable() {
    if (current_.Get() == this) current_.Reset();
    if (BaseInputModule* module = currentModule_.Get()) module->DeactivateModule();
    currentModule_.Reset();
}

void EventSystem::Tick() {
    if (current() != this || !IsActiveAndEnabled()) return;
    UpdateModules();
    TickModules();

    ChooseModule();
    if (BaseInputModule* module = currentModule_.Get()) module->Process();
}

// The current module stays while it wants to run; otherwise the first that wants to, or at
// least the first supported one. A module that takes over processes in the same frame, so the
// press that woke it is not lost.
void EventSystem::ChooseModule() {
    BaseInputModule* active = currentModule_.Get();
    const bool activeUsable = active && active->IsActiveAndEnabled() && active->IsModuleSupported();
    if (activeUsable && active->ShouldActivateModule()) return;
    for (BaseInputModule* module : modules_)
        if (module->IsModuleSupported() && module->ShouldActivateModule()) return ChangeEventModule(module);
    if (activeUsable) return;
    for (BaseInputModule* module : modules_)
        if (module->IsModuleSupported()) return ChangeEventModule(module);
    ChangeEventModule(nullptr);
}

void EventSystem::UpdateModules() {
    modules_.clear();
    for (const auto& c : gameObject().Components())
        if (auto* module = ComponentCast<BaseInputModule>(c.get()); module && module->IsActiveAndEnabled())
            modules_.push_back(module);
}

void EventSystem::TickModules() {
    for (BaseInputModule* module : modules_)
        module->UpdateModule();
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
    if (currentModule_.Get() == module) return;
    if (BaseInputModule* old = currentModule_.Get()) old->DeactivateModule();
    currentModule_ = Ref<BaseInputModule>(module);
    if (module) module->ActivateModule();
}

void EventSystem::SetSelectedGameObject(GameObject* object, BaseEventData& /*eventData*/) {
    if (selecting_) return;
    selecting_ = true;
    selected_ = Ref<GameObject>(object);
    selecting_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    BaseEventData data(this);
    SetSelectedGameObject(object, data);
}

bool EventSystem::InFrontOf(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        const int pa = a.module ? a.module->SortOrderPriority() : 0;
        const int pb = b.module ? b.module->SortOrderPriority() : 0;
        if (pa != pb) return pa > pb;
    }
    if (a.module == b.module) return a.index < b.index;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::Registered())
        raycaster->Raycast(eventData, results);
    SortFrontMostFirst(results);
}

// A stable insertion sort in place: std::stable_sort takes a heap buffer on every call, and a tap
// must not allocate. The lists are short and arrive as already ordered runs. The order only
// compares hits of one raycaster by their index, so the insertion walks from the right exactly
// as the library's sort does on short lists, and gives the same merge.
void EventSystem::SortFrontMostFirst(std::vector<RaycastResult>& results) {
    for (std::size_t i = 1; i < results.size(); ++i) {
        RaycastResult value = std::move(results[i]);
        std::size_t j = i;
        if (InFrontOf(value, results.front())) {
            j = 0;
            std::move_backward(results.begin(), results.begin() + static_cast<std::ptrdiff_t>(i),
                               results.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        } else {
            for (; InFrontOf(value, results[j - 1]); --j)
                results[j] = std::move(results[j - 1]);
        }
        results[j] = std::move(value);
    }
}

} // namespace engine
