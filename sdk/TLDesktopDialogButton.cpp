#include "sdk/TLDesktopDialogButton.h"

void TLDesktopDialogButton::OnPointerClick(engine::PointerEventData&) {
    // A copy: answering the dialog takes this button's view down.
    if (auto call = onClick) call();
}
