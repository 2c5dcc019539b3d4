/*
 * Stores a frame's drawing calls in order, with all meshes packed into shared vertex and index
 * lists that commands refer to by offset.
 */
#include "engine/render/RecordedFrame.h"

namespace engine {

void RecordedFrame::Clear() {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
}

void RecordedFrame::AddGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount) {
    Command command;
    command.kind = Kind::Geometry;
    command.texture = texture;
    command.firstVertex = static_cast<int>(vertices_.size());
    command.vertexCount = vertexCount;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    if (indices && indexCount > 0) {
        command.firstIndex = static_cast<int>(indices_.size());
        command.indexCount = indexCount;
        // Indices are stored unshifted: they count from the mesh's own first vertex, which
        // Vertices() returns.
        indices_.insert(indices_.end(), indices, indices + indexCount);
    }
    commands_.push_back(command);
}

} // namespace engine
