/*
 * Prepares the mesh and material a UI element is drawn with. Mesh() runs the material modifiers on
 * every call, but refills the mesh and runs the mesh modifiers only after a change. Both kinds of
 * modifier are enabled components on the same object, applied in component order, each working on
 * the previous one's result.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Material& Graphic::SetMaterial(std::unique_ptr<Material> instance) {
    // Frees any instance set earlier, so a reference returned by a previous call must not be used
    // afterwards.
    ownMaterial_ = std::move(instance);
    material = Ref<Material>(ownMaterial_.get());
    return *ownMaterial_;
}

Material* Graphic::materialForRendering() {
    Material* current = material.Get();
    for (const auto& component : gameObject().Components())
        if (auto* modifier = ComponentCast<IMaterialModifier>(component.get());
            modifier && component->IsActiveAndEnabled())
            current = modifier->GetModifiedMaterial(current);
    return current;
}

const UiMesh& Graphic::Mesh() {
    preparedMaterial_ = Ref<Material>(materialForRendering());
    const RectTransform* rt = rectTransform();
    const UiRect rect = rt ? rt->rect() : UiRect{};
    // Nothing else is compared: code that changes another input of the mesh must call
    // SetVerticesDirty, or the old mesh stays.
    if (verticesDirty_ || !(rect == builtRect_) || !(color == builtColor_)) {
        mesh_.Clear();
        PopulateMesh(mesh_, rect);
        ApplyModifiers();
        builtRect_ = rect;
        builtColor_ = color;
        verticesDirty_ = false;
    }
    return mesh_;
}

void Graphic::PopulateMesh(UiMesh& mesh, const UiRect& rect) {
    mesh.AddQuad({rect.x, rect.y}, {rect.xMax(), rect.yMax()}, color);
}

void Graphic::ApplyModifiers() {
    for (const auto& component : gameObject().Components())
        if (auto* modifier = ComponentCast<MeshModifier>(component.get());
            modifier && modifier->IsActiveAndEnabled())
            modifier->ModifyMesh(mesh_);
}

} // namespace engine
