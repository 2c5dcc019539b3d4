#include "engine/render/Camera.h"

#include "engine/resources/TypeBuilder.h"

namespace engine {

void Camera::Register() {
    TypeBuilder<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("backgroundColor", &Camera::backgroundColor);
}

} // namespace engine
