#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <cstdint>
#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;

// One live graphic in drawing order. Meshes have their triangles in `indices` (into the
// list's world-space vertices); text labels have none and are drawn from the Text itself.
struct UiDrawItem {
    Ref<Graphic> graphic;
    std::uint32_t layer = 0; // index into layers
    std::uint32_t firstIndex = 0, indexCount = 0;
    std::int32_t clip = -1; // index into clips; -1 draws unclipped
    bool isText = false;
};

// A rectangle that bounds what is drawn and hit below it (a scroll view's viewport), inside its
// enclosing clip, if any.
struct UiClip {
    Ref<RectTransform> rect;
    std::int32_t parent = -1;
};

// One canvas layer: items [firstItem, firstItem + itemCount), drawn through `camera` (none:
// world coordinates are screen pixels).
struct UiDrawLayer {
    Ref<Canvas> canvas;
    Ref<Camera> camera;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    std::uint32_t sequence = 0; // enabling order, to keep equal layers stable
    std::uint32_t firstItem = 0, itemCount = 0;
};

// What the UI draws in a frame, bottom to top: layers by sorting layer value then order,
// items inside a layer in hierarchy order. Rebuilt by the UI pass each frame without
// allocating once the buffers have grown to the scene's size.
class UiDrawList {
public:
    std::vector<UiDrawLayer> layers;
    std::vector<UiDrawItem> items;
    std::vector<UiClip> clips;
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        layers.clear();
        items.clear();
        clips.clear();
        vertices.clear();
        indices.clear();
    }
};

} // namespace engine
