#include "engine/ui/Button.h"

#include "engine/events/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (IsActiveAndEnabled() && interactable) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    // Only the primary button clicks, as a tap does.
    if (eventData.button != InputButton::Left) return;
    Press();
}

} // namespace engine
