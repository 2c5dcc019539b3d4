#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

#include <memory>

namespace engine {

class Canvas;

// Implemented by components that edit the material of the graphic on their object each time the
// UI prepares it for drawing (a grey-mode switch). Returns the material to draw with.
class IMaterialModifier {
public:
    virtual ~IMaterialModifier() = default;
    virtual Material* GetModifiedMaterial(Material* baseMaterial) = 0;
};

// Something drawn on a canvas: a colour, whether pointer raycasts may hit it, and a material
// for the renderer. Its mesh is built in its rectangle's
// local space, then edited by the MeshModifier components on the same object.
class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;
    Ref<Material> material; // none: the renderer's default UI material

    // Gives the graphic its own material (and points `material` at it), so that components which
    // change keywords on it leave other graphics alone.
    Material& SetMaterial(std::unique_ptr<Material> instance);
    // `material` after the material modifiers on the object, in component order, had their say.
    Material* materialForRendering();
    // What the last Mesh() call prepared: the material to draw this graphic with.
    const Material* preparedMaterial() const { return preparedMaterial_.Get(); }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // The mesh, rebuilt when marked dirty or when the rectangle or colour changed. The UI asks for
    // it each time it prepares the graphic for drawing, so the material is prepared here as well.
    const UiMesh& Mesh();
    void SetVerticesDirty() { verticesDirty_ = true; }

    void OnEnable() override { SetVerticesDirty(); }

protected:
    // Fills the mesh for the current rectangle; the default is one quad in the graphic's colour.
    virtual void PopulateMesh(UiMesh& mesh, const UiRect& rect);

private:
    void ApplyModifiers();
    std::unique_ptr<Material> ownMaterial_;
    Ref<Material> preparedMaterial_; // weak: a modifier may hand over a material it owns
    UiMesh mesh_;
    UiRect builtRect_{};
    Color builtColor_{};
    bool verticesDirty_ = true;
};

} // namespace engine
