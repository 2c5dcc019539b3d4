/*
 * Narrows the base raycaster's hits to those their objects' filters let through. Raycast collects
 * hits in a scratch vector, Accepts questions the filters, and FiltersOf remembers each object's
 * filters until its component version changes. Accepted hits are appended to the caller's results
 * in the order they came.
 */
#include "framework/input/TL2DRaycaster.h"

#include "framework/input/ITLRaycastFilter.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

#include <utility>

TL2DRaycaster::TL2DRaycaster() {
    m_RaycastResults.reserve(kScratchCapacity);
}

void TL2DRaycaster::Raycast(engine::Vec2 screenPosition, std::vector<engine::RaycastHit2D>& results) {
    Physics2DRaycasterBase::Raycast(screenPosition, m_RaycastResults);
    for (engine::RaycastHit2D& hit : m_RaycastResults)
        if (Accepts(hit)) results.push_back(std::move(hit));
    m_RaycastResults.clear();
}

bool TL2DRaycaster::Accepts(const engine::RaycastHit2D& hit) {
    const engine::GameObject* object = hit.gameObject.Get();
    if (!object) return false;
    const std::vector<ITLRaycastFilter*>& filters = FiltersOf(*object);
    m_Count = static_cast<int>(filters.size());
    // No filters means accepted; otherwise one yes is enough. With answers no, yes, yes, the loop
    // stops at the second and the third filter is not asked.
    bool accepted = m_Count == 0;
    for (ITLRaycastFilter* filter : filters)
        if (filter->IsRaycastValid()) {
            accepted = true;
            break;
        }
    return accepted;
}

const std::vector<ITLRaycastFilter*>& TL2DRaycaster::FiltersOf(const engine::GameObject& object) {
    const std::int64_t id = object.InstanceId();
    auto it = m_Filters.find(id);
    if (it != m_Filters.end() && it->second.componentsVersion == object.ComponentsVersion())
        return it->second.filters;
    if (it == m_Filters.end()) {
        // Clearing ends the life of references returned earlier; Accepts uses its own for a single
        // hit only.
        if (m_Filters.size() >= kMaxRemembered) m_Filters.clear(); // dead objects' entries go too
        it = m_Filters.try_emplace(id).first;
    }
    it->second.componentsVersion = object.ComponentsVersion();
    it->second.filters.clear();
    object.GetComponents(it->second.filters);
    return it->second.filters;
}

void TL2DRaycaster::Register() {
    engine::TypeBuilder<TL2DRaycaster>("TL2DRaycaster", "Physics2DRaycaster");
}
