/*
 * Gives input modules their common ground: reusable event records, direction and ancestor helpers,
 * and the hover tracking that sends enter and exit. Modules report to their event system whenever
 * they are enabled or disabled, so that it can update its list.
 */
#include "engine/events/BaseInputModule.h"

#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/events/ExecuteEvents.h"
#include "engine/events/PointerEventData.h"

#include <algorithm>
#include <cmath>

namespace engine {

void BaseInputModule::OnEnable() {
    if (EventSystem* system = eventSystem()) system->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* system = eventSystem()) system->UpdateModules();
}

EventSystem* BaseInputModule::eventSystem() const {
    if (auto* own = gameObject().GetComponent<EventSystem>()) return own;
    return EventSystem::current();
}

const RaycastResult* BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    for (const RaycastResult& r : candidates)
        if (r.gameObject) return &r;
    return nullptr;
}

// Compares squares to avoid a root. With a dead zone of 0.6, (0.3, 0.4) gives 0.25 < 0.36, so
// None; (0.5, 0.5) gives 0.5 and passes, and the tie goes to the vertical: Up.
MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::abs(x) > std::abs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Tries a's ancestors from the inside out, so the first match is the nearest. Null when either is
// null or they share no ancestor.
GameObject* BaseInputModule::FindCommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    baseEventData_ = BaseEventData(eventSystem());
    return baseEventData_;
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    axisEventData_ = AxisEventData(eventSystem());
    axisEventData_.moveVector = {x, y};
    axisEventData_.moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return axisEventData_;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    // Without an entered object there is no common root to stop at, so all that is still hovered
    // gets its exit first.
    if (!newEnterTarget || !data.pointerEnter) {
        // Exit handlers may change the list: walk a copy (kept, so leaving does not allocate).
        leaving_.assign(data.hovered.begin(), data.hovered.end());
        data.hovered.clear();
        for (const Ref<GameObject>& object : leaving_)
            ExecuteEvents::Execute<IPointerExitHandler>(object.Get(), data, ExecuteEvents::pointerExit);
        leaving_.clear();
        if (!newEnterTarget) {
            data.pointerEnter.Reset();
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnterTarget) return;

    GameObject* commonRoot = FindCommonRoot(data.pointerEnter.Get(), newEnterTarget);
    for (GameObject* t = data.pointerEnter.Get(); t && t != commonRoot; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerExitHandler>(t, data, ExecuteEvents::pointerExit);
        // Also drops entries whose objects are gone.
        std::erase_if(data.hovered, [t](const Ref<GameObject>& h) { return h.Get() == t || !h; });
    }
    data.pointerEnter = Ref<GameObject>(newEnterTarget);
    // Hovered stays ordered from the entered object up, so leaving exits the innermost first.
    std::size_t at = 0;
    // Moving from Panel/A to Panel/B, with Panel a root, turns hovered from [A, Panel] into
    // [Panel] and then [B, Panel]; Panel itself gets neither event.
    for (GameObject* t = newEnterTarget; t && t != commonRoot; t = t->Parent()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(t, data, ExecuteEvents::pointerEnter);
        data.hovered.emplace(data.hovered.begin() + static_cast<std::ptrdiff_t>(at++), t);
    }
}

} // namespace engine
