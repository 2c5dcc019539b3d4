#pragma once

namespace engine {

// The screen in pixels, as the window or the headless run reports it.
class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    static inline int width_ = 720;
    static inline int height_ = 1280;
};

} // namespace engine
