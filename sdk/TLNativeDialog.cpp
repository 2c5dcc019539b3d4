/*
 * Dismisses a dialog through the existing bridge, without making one just for that.
 */
#include "sdk/TLNativeDialog.h"

#include "sdk/TLDialogManager.h"

void TLNativeDialog::Destroy() {
    if (ID < 0) return;
    TLDialogManager* manager = TLDialogManager::Existing();
    if (manager && manager->IsOpen(ID)) manager->DissmissDialog(ID);
}
