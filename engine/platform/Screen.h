#pragma once

#include <optional>

namespace engine {

// A rectangle of the screen in pixels, origin at the bottom left.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// The screen in pixels, as the window or the headless run reports it.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    // The part of the screen free of notches, rounded corners and system bars: the whole screen
    // unless the platform reported one.
    static ScreenRect SafeArea() {
        if (safeArea_) return *safeArea_;
        return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    }
    static void SetSafeArea(ScreenRect area) { safeArea_ = area; }
    static void ClearSafeArea() { safeArea_.reset(); }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
    static inline std::optional<ScreenRect> safeArea_;
};

} // namespace engine
