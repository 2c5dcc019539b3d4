#pragma once

#include "engine/physics2d/Physics2DRaycasterBase.h"
#include "engine/physics2d/RaycastHit2D.h"

#include <vector>

class ITLRaycastFilter;

// The scene's pointer raycaster on the main camera. An object that carries raycast filters is
// hit only while one of them says so; otherwise the pointer passes on to what lies behind it.
class TL2DRaycaster : public engine::Physics2DRaycasterBase {
public:
    static constexpr std::size_t kScratchCapacity = 64;

    TL2DRaycaster();

    void Raycast(engine::Vec2 screenPosition, std::vector<engine::RaycastHit2D>& results) override;

    static void Register();

private:
    bool Accepts(const engine::RaycastHit2D& hit);

    // Scratch space, empty between calls; reserved up front so a tap allocates nothing.
    std::vector<engine::RaycastHit2D> m_RaycastResults;
    std::vector<ITLRaycastFilter*> m_TLRaycastFilters;
    int m_Count = 0; // filters found on the hit examined last
};
