#include "engine/EngineTypes.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/TypeBuilder.h"

namespace engine {

void RegisterEngineTypes() {
    TypeBuilder<Transform>("Transform")
        .Field("localPosition", &Transform::localPosition)
        .Field("localEulerAngles", &Transform::localEulerAngles)
        .Field("localScale", &Transform::localScale);
    Camera::Register();
}

} // namespace engine
