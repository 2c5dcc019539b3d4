#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/events/AxisEventData.h"
#include "engine/events/EventHandlers.h"
#include "engine/events/PointerEventData.h"

namespace engine {

// Sends events to the handlers on objects. Handlers are the active and enabled components
// of an object that implement the handler interface, in component order.
class ExecuteEvents {
public:
    // Calls `fn(handler, data)` on every handler of kind H on `target`; true when there was one.
    // A handler may destroy or deactivate objects: the walk re-checks each component.
    template <class H, class Data, class F> static bool Execute(GameObject* target, Data& data, F fn) {
        if (!target) return false;
        Ref<GameObject> guard(target);
        bool handled = false;
        const auto& components = target->Components();
        for (std::size_t i = 0; guard && i < components.size(); ++i) {
            Component* c = components[i].get();
            if (!c->IsActiveAndEnabled()) continue;
            if (H* handler = ComponentCast<H>(c)) {
                fn(*handler, data);
                handled = true;
            }
        }
        return handled;
    }

    // Sends to the first object from `root` up its ancestry (root first) that has a handler;
    // returns that object, or null when nothing on the way handles the event.
    template <class H, class Data, class F>
    static GameObject* ExecuteHierarchy(GameObject* root, Data& data, F fn) {
        GameObject* handler = GetEventHandler<H>(root);
        if (handler) Execute<H>(handler, data, fn);
        return handler;
    }

    template <class H> static bool CanHandle(const GameObject* object) {
        if (!object) return false;
        for (const auto& c : object->Components())
            if (c->IsActiveAndEnabled() && ComponentCast<const H>(c.get())) return true;
        return false;
    }

    // The first object from `root` up its ancestry that has a handler of kind H, without sending.
    template <class H> static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* o = root; o; o = o->Parent())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // The event kinds, for the calls above: ExecuteEvents::Execute<IPointerClickHandler>(go, data,
    // ExecuteEvents::pointerClick).
    static constexpr auto pointerEnter = [](IPointerEnterHandler& h, PointerEventData& d) {
        h.OnPointerEnter(d);
    };
    static constexpr auto pointerExit = [](IPointerExitHandler& h, PointerEventData& d) {
        h.OnPointerExit(d);
    };
    static constexpr auto pointerDown = [](IPointerDownHandler& h, PointerEventData& d) {
        h.OnPointerDown(d);
    };
    static constexpr auto pointerUp = [](IPointerUpHandler& h, PointerEventData& d) { h.OnPointerUp(d); };
    static constexpr auto pointerClick = [](IPointerClickHandler& h, PointerEventData& d) {
        h.OnPointerClick(d);
    };
    static constexpr auto initializePotentialDrag =
        [](IInitializePotentialDragHandler& h, PointerEventData& d) { h.OnInitializePotentialDrag(d); };
    static constexpr auto beginDrag = [](IBeginDragHandler& h, PointerEventData& d) { h.OnBeginDrag(d); };
    static constexpr auto drag = [](IDragHandler& h, PointerEventData& d) { h.OnDrag(d); };
    static constexpr auto endDrag = [](IEndDragHandler& h, PointerEventData& d) { h.OnEndDrag(d); };
    static constexpr auto drop = [](IDropHandler& h, PointerEventData& d) { h.OnDrop(d); };
    static constexpr auto scroll = [](IScrollHandler& h, PointerEventData& d) { h.OnScroll(d); };
    static constexpr auto updateSelected = [](IUpdateSelectedHandler& h, BaseEventData& d) {
        h.OnUpdateSelected(d);
    };
    static constexpr auto move = [](IMoveHandler& h, AxisEventData& d) { h.OnMove(d); };
    static constexpr auto submit = [](ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); };
    static constexpr auto cancel = [](ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); };
};

} // namespace engine
