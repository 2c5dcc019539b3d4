#pragma once

namespace engine {

// A picture the renderer keeps off screen, the size of its output: what a camera drew, handed to
// the camera's image effects. A plain handle: the renderer owns the pixels, and a handle is good
// for the frame it was given in.
struct RenderImage {
    int slot = -1;
    int width = 0;
    int height = 0;

    bool Valid() const { return slot >= 0; }
};

} // namespace engine
