#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace engine {

class Canvas;

// Something drawn on a canvas: a colour, whether pointer raycasts may hit it, and a material
// for the renderer. Its mesh is built in its rectangle's
// local space, then edited by the MeshModifier components on the same object.
class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;
    Ref<Material> material; // none: the renderer's default UI material

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The mesh, rebuilt when marked dirty or when the rectangle or colour changed.
    const UiMesh& Mesh();
    void SetVerticesDirty() { verticesDirty_ = true; }

    void OnEnable() override { SetVerticesDirty(); }

protected:
    // Fills the mesh for the current rectangle; the default is one quad in the graphic's colour.
    virtual void PopulateMesh(UiMesh& mesh, const UiRect& rect);

private:
    void ApplyModifiers();
    UiMesh mesh_;
    UiRect builtRect_{};
    Color builtColor_{};
    bool verticesDirty_ = true;
};

} // namespace engine
