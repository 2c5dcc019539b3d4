#pragma once

#include "engine/physics2d/Physics2DRaycasterBase.h"
#include "engine/physics2d/RaycastHit2D.h"

#include <cstdint>
#include <unordered_map>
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
    // The filters an object carries, as found when its components were last changed.
    struct Filters {
        std::uint32_t componentsVersion = 0;
        std::vector<ITLRaycastFilter*> filters;
    };
    static constexpr std::size_t kMaxRemembered = 4096; // objects, before the lookups start again

    bool Accepts(const engine::RaycastHit2D& hit);
    const std::vector<ITLRaycastFilter*>& FiltersOf(const engine::GameObject& object);

    // Scratch space, empty between calls; reserved up front so a tap allocates nothing.
    std::vector<engine::RaycastHit2D> m_RaycastResults;
    // By object id: a tap looks an object's filters up once, not with a cast per component per hit.
    std::unordered_map<std::int64_t, Filters> m_Filters;
    int m_Count = 0; // filters found on the hit examined last
};
