#pragma once

namespace engine {

// Application-wide state that the platform reports.
class Application {
public:
    static bool IsFocused() { return focused_; }
    static void SetFocused(bool focused) { focused_ = focused; }
    static bool IsHeadless() { return headless_; }
    static void SetHeadless(bool headless) { headless_ = headless; }
    // Asks the main loop to end after the current frame.
    static void Quit() { quitRequested_ = true; }
    static bool QuitRequested() { return quitRequested_; }
    static void ResetQuit() { quitRequested_ = false; }

private:
    static inline bool focused_ = true;
    static inline bool headless_ = false;
    static inline bool quitRequested_ = false;
};

} // namespace engine
