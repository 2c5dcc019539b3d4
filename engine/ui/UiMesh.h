#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace engine {

struct UiVertex {
    Vec3 position{};
    Color color{};
    Vec2 uv{};
};

// A graphic's triangles in its rectangle's local space. Buffers keep their capacity when
// cleared, so rebuilding a mesh of the same shape every frame does not allocate.
class UiMesh {
public:
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Two triangles over a rectangle, counter-clockwise from the lower left.
    void AddQuad(Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({{min.x, min.y, 0}, color, {uvMin.x, uvMin.y}});
        vertices.push_back({{min.x, max.y, 0}, color, {uvMin.x, uvMax.y}});
        vertices.push_back({{max.x, max.y, 0}, color, {uvMax.x, uvMax.y}});
        vertices.push_back({{max.x, min.y, 0}, color, {uvMax.x, uvMin.y}});
        for (std::uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u})
            indices.push_back(first + i);
    }
};

} // namespace engine
