#include "framework/input/TL2DRaycaster.h"

#include "framework/input/ITLRaycastFilter.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

TL2DRaycaster::TL2DRaycaster() {
    m_RaycastResults.reserve(kScratchCapacity);
    m_TLRaycastFilters.reserve(kScratchCapacity);
}

void TL2DRaycaster::Raycast(engine::Vec2 screenPosition, std::vector<engine::RaycastHit2D>& results) {
    Physics2DRaycasterBase::Raycast(screenPosition, m_RaycastResults);
    for (const engine::RaycastHit2D& hit : m_RaycastResults)
        if (Accepts(hit)) results.push_back(hit);
    m_RaycastResults.clear();
}

bool TL2DRaycaster::Accepts(const engine::RaycastHit2D& hit) {
    const engine::GameObject* object = hit.gameObject.Get();
    if (!object) return false;
    object->GetComponents(m_TLRaycastFilters);
    m_Count = static_cast<int>(m_TLRaycastFilters.size());
    bool accepted = m_Count == 0;
    for (ITLRaycastFilter* filter : m_TLRaycastFilters)
        if (filter->IsRaycastValid()) {
            accepted = true;
            break;
        }
    m_TLRaycastFilters.clear();
    return accepted;
}

void TL2DRaycaster::Register() {
    engine::TypeBuilder<TL2DRaycaster>("TL2DRaycaster", "Physics2DRaycaster");
}
