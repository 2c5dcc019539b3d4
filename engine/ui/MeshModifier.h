#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Graphic;

// A component that edits the mesh of the graphic on the same object each time it is rebuilt
// (mirroring, shadows). Changing a modifier's settings should call SetVerticesDirty.
class MeshModifier : public Component {
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;

    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }

protected:
    void SetVerticesDirty();
    Graphic* TargetGraphic() const;
};

} // namespace engine
