#pragma once

#include "game/levels/DVWDropsPanel.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Dropdown.h"

#include <cstdint>

// A dropdown placed in a scene that chooses which tab of a tab panel shows; the first tab shows
// when it first runs.
class DVWardrobeDropdown : public engine::Component {
public:
    engine::Ref<DVWDropsPanel> panel;
    engine::Ref<engine::Dropdown> m_dropdown;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void onAction(std::int32_t value);

    static void Register();
};
