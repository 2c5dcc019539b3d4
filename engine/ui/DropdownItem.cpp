/*
 * Turns a primary-button click on a list row into Select on the owning dropdown, and one on the
 * blocker into Hide.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/events/PointerEventData.h"
#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::OnPointerClick(PointerEventData& eventData) {
    Dropdown* dropdown = owner.Get();
    if (!dropdown || eventData.button != InputButton::Left) return;
    if (index < 0)
        dropdown->Hide();
    else
        dropdown->Select(index);
}

} // namespace engine
