#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The answer to a dialog: true for the confirming button, false for closing or cancelling.
using TLDialogHandle = std::function<void(bool)>;

// One open native dialog, from its show call until its answer or its dismissal.
class TLNativeDialog {
public:
    std::int32_t ID = -1; // assigned by the native library
    std::string Title;
    std::string Msg;
    std::string Close;
    std::string Ok; // kept for the record's shape; the native library never reports it
    TLDialogHandle Handle;

    // Dismisses the dialog while it is open (its handler then hears false); nothing afterwards.
    void Destroy();
};
