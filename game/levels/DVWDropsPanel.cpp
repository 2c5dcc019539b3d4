/*
 * Collects the tab layers at Awake and switches their objects on or off by index.
 */
#include "game/levels/DVWDropsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

void DVWDropsPanel::Awake() {
    tagsPanel.clear();
    // Children without a layer are left out, so a tab's index counts layers, not children: for
    // layer, label, layer the second layer is tab 1.
    for (const auto& child : gameObject().Children())
        if (auto* layer = child->GetComponent<DVWDropsLayer>()) tagsPanel.emplace_back(layer);
}

void DVWDropsPanel::ChangeDisplayPanel(std::int32_t value) {
    for (std::size_t i = 0; i < tagsPanel.size(); ++i)
        if (DVWDropsLayer* layer = tagsPanel[i].Get())
            layer->gameObject().SetActive(value >= 0 && static_cast<std::size_t>(value) == i);
}

void DVWDropsPanel::Register() {
    engine::TypeBuilder<DVWDropsPanel>("DVWDropsPanel")
        .Method("ChangeDisplayPanel", &DVWDropsPanel::ChangeDisplayPanel);
}
