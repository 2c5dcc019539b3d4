#pragma once

#include "game/levels/DVWDropsLayer.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

// The tabs of the wardrobe panel, its direct children in order; one shows at a time.
class DVWDropsPanel : public engine::Component {
public:
    std::vector<engine::Ref<DVWDropsLayer>> tagsPanel;

    void Awake() override;
    // Shows the tab at `value` only; a value outside the tabs hides them all.
    void ChangeDisplayPanel(std::int32_t value);

    static void Register();
};
