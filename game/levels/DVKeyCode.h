#pragma once

#include <cstdint>

// What a keypad key does when tapped.
enum class DVKeyCode : std::int32_t {
    String = 0,    // types its value
    Backspace = 1, // deletes the last character
    Clear = 2,     // nothing by itself: content binds DVPasswordCtrl.ResetDisplay where it wants clearing
};
