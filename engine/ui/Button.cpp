#include "engine/ui/Button.h"

namespace engine {

void Button::Press() {
    if (IsActiveAndEnabled() && interactable) onClick.Invoke();
}

} // namespace engine
