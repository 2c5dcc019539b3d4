#pragma once

namespace engine {

// Where an object is drawn, for ordering hits: higher sorting layer value first, then higher
// sorting order, then smaller z (nearer a camera that looks along +z).
struct SortKey2D {
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    float z = 0;

    bool InFrontOf(const SortKey2D& o) const {
        if (sortingLayerValue != o.sortingLayerValue) return sortingLayerValue > o.sortingLayerValue;
        if (sortingOrder != o.sortingOrder) return sortingOrder > o.sortingOrder;
        return z < o.z;
    }
};

} // namespace engine
