#include "sdk/SdkTypes.h"

#include "sdk/TLDialogManager.h"
#include "sdk/ads/Loom.h"

void RegisterSdkTypes() {
    // The dialog library reports pressed buttons to this object by method name.
    TLDialogManager::Register();
    Loom::Register();
}
