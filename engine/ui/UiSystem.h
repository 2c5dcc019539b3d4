#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class ScrollRect;
class World;

// The UI's frame step: fits root canvases to the screen, lays out rectangles and layout
// groups parents first, refreshes scroll views, then lists the live graphics in drawing order
// for the renderer and for pointer raycasts.
class UiSystem {
public:
    // A system driven by the world's Render phase. Install it before the render system so that
    // layout is done when drawing starts. The world keeps only a weak link.
    static std::shared_ptr<UiSystem> Install(World& world);

    void Update();
    const UiDrawList& DrawList() const { return list_; }

    // The topmost raycast target under a screen point in the last update's order, or null.
    // Graphics are hit only where they are drawn: inside every clip around them.
    Graphic* Raycast(Vec2 screenPoint) const;
    // Every raycast target under the point, topmost first.
    void RaycastAll(Vec2 screenPoint, std::vector<Graphic*>& out) const;
    // Whether the point lies inside the clip and all clips around it (-1: no clip).
    bool InsideClip(std::int32_t clip, Vec2 screenPoint, const Camera* camera) const;

private:
    void LayOut(GameObject& object);
    void BuildDrawList();
    void CollectItems(GameObject& object, std::uint32_t layer, bool layerRoot, std::int32_t clip);
    // The clip for `object` and its subtree: a new one when it is a scroll view's view rectangle.
    std::int32_t ClipFor(GameObject& object, std::int32_t enclosing);
    void AppendMesh(Graphic& graphic, std::uint32_t layer, std::int32_t clip);
    static bool PassesFilters(const Graphic& graphic, Vec2 screenPoint, const Camera* camera);

    std::vector<ScrollRect*> scrollRects_;     // within one Update only
    std::vector<Canvas*> layerRoots_;          // within one Update only
    std::vector<const GameObject*> viewports_; // of scroll views met while collecting
    UiDrawList list_;
};

} // namespace engine
