#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/RaycastResult.h"

#include <vector>

namespace engine {

class BaseEventData;
class BaseInputModule;
class PointerEventData;
class World;

// Turns input into events through its input modules (the components on its object) and the
// registered raycasters. The last enabled event system is the current one.
class EventSystem : public Component {
public:
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10; // screen pixels a pointer moves before a drag begins

    // Runs the current event system at the world's event-system step.
    static void Install(World& world);
    static EventSystem* current() { return current_.Get(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override { focused_ = focused; }

    // Every module's UpdateModule, then activation, then the active module's Process.
    void Tick();

    bool isFocused() const { return focused_; }
    void SetFocused(bool focused) { focused_ = focused; }

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    GameObject* firstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(GameObject* object) { firstSelected_ = Ref<GameObject>(object); }
    // A selection made while another is being made is refused (it would recurse).
    void SetSelectedGameObject(GameObject* object, BaseEventData& eventData);
    void SetSelectedGameObject(GameObject* object);
    bool alreadySelecting() const { return selecting_; }

    BaseInputModule* currentInputModule() const { return currentModule_.Get(); }
    const std::vector<BaseInputModule*>& inputModules() const { return modules_; }
    // Re-reads the modules on this object; modules call it when enabled or disabled.
    void UpdateModules();

    // Every registered raycaster's hits, merged front-most first: higher raycaster priority,
    // then higher sorting layer and order, then nearer, then each raycaster's own order.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    static bool InFrontOf(const RaycastResult& a, const RaycastResult& b);

private:
    static void SortFrontMostFirst(std::vector<RaycastResult>& results);
    void TickModules();
    void ChooseModule();
    void ChangeEventModule(BaseInputModule* module);

    static inline Ref<EventSystem> current_{};
    std::vector<BaseInputModule*> modules_; // components on this object; refreshed each tick
    Ref<BaseInputModule> currentModule_;
    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool selecting_ = false;
    bool focused_ = true;
};

} // namespace engine
