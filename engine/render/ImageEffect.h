#pragma once

#include "engine/core/Component.h"
#include "engine/render/RenderImage.h"

namespace engine {

class Renderer;

// A component on a camera's object that works on the camera's picture every frame it draws:
// `source` is the world as the camera drew it (or as the effect before this one left it), and
// what the effect draws into the renderer's current target is what the next effect, or the
// screen, gets. An effect that draws nothing leaves an empty picture, so one that has nothing to
// add copies its source (Graphics::Blit). Enabled effects run in component order, before the UI
// is drawn over the frame; only the main camera draws, so only its effects run.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(Renderer& renderer, const RenderImage& source) = 0;
};

} // namespace engine
