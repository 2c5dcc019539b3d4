/*
 * Mirrors a graphic by moving the vertices of its mesh, leaving the transform alone. The setters
 * mark the vertices dirty so that the mesh is built again and passes through ModifyMesh with the
 * new flags.
 */
#include "framework/ui/TLUIFlippable.h"

#include "engine/resources/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

void TLUIFlippable::SetHorizontal(bool value) {
    m_Horizontal = value;
    SetVerticesDirty();
}

void TLUIFlippable::SetVertical(bool value) {
    m_Veritical = value;
    SetVerticesDirty();
}

void TLUIFlippable::ModifyMesh(engine::UiMesh& mesh) {
    if (!m_Horizontal && !m_Veritical) return;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform());
    const engine::Vec2 centre = rect ? rect->rect().center() : engine::Vec2{};
    for (engine::UiVertex& vertex : mesh.vertices) {
        // Reflection about the centre: with centre.x at 50, a vertex at 10 moves to 90, and one at
        // 50 stays.
        if (m_Horizontal) vertex.position.x = 2 * centre.x - vertex.position.x;
        if (m_Veritical) vertex.position.y = 2 * centre.y - vertex.position.y;
    }
}

void TLUIFlippable::Register() {
    engine::TypeBuilder<TLUIFlippable>("TLUIFlippable")
        .Field("m_Horizontal", &TLUIFlippable::m_Horizontal)
        .Field("m_Veritical", &TLUIFlippable::m_Veritical)
        .Method("SetHorizontal", &TLUIFlippable::SetHorizontal)
        .Method("SetVertical", &TLUIFlippable::SetVertical);
}
