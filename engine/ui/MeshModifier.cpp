/*
 * Marks the graphic on the same object dirty for a modifier; without a graphic nothing happens.
 */
#include "engine/ui/MeshModifier.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* MeshModifier::TargetGraphic() const {
    return gameObject().GetComponent<Graphic>();
}

void MeshModifier::SetVerticesDirty() {
    if (Graphic* graphic = TargetGraphic()) graphic->SetVerticesDirty();
}

} // namespace engine
