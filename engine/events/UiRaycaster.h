#pragma once

#include "engine/events/BaseRaycaster.h"

#include <memory>

namespace engine {

class Graphic;
class UiSystem;

// The UI's raycast targets under the pointer, topmost first, in the UI system's drawing order:
// what is drawn above comes first and so takes the event. Registered while it lives.
class UiRaycaster : public BaseRaycaster {
public:
    static constexpr int kPriority = 100;

    explicit UiRaycaster(std::weak_ptr<UiSystem> system);

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    int SortOrderPriority() const override { return kPriority; }

private:
    std::weak_ptr<UiSystem> system_;
    std::vector<Graphic*> graphics_; // scratch, empty between calls
};

} // namespace engine
