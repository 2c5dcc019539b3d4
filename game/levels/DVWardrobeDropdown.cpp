/*
 * Forwards a dropdown's choice to the tab panel. Awake subscribes onAction, Start fires the event
 * once by hand, and OnDestroy unsubscribes; without a dropdown these steps are skipped.
 */
#include "game/levels/DVWardrobeDropdown.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"

namespace {

using ValueHandler = engine::Delegate<void(std::int32_t)>;

} // namespace

void DVWardrobeDropdown::Awake() {
    m_dropdown = engine::Ref<engine::Dropdown>(gameObject().GetComponent<engine::Dropdown>());
    if (engine::Dropdown* dropdown = m_dropdown.Get())
        dropdown->onValueChanged.AddListener(ValueHandler::Bind<&DVWardrobeDropdown::onAction>(this));
}

void DVWardrobeDropdown::Start() {
    // Goes through the event, not straight to onAction, so other listeners hear the 0 as well. It
    // relies on the subscription made in Awake.
    if (engine::Dropdown* dropdown = m_dropdown.Get()) dropdown->onValueChanged.Invoke(0);
}

void DVWardrobeDropdown::OnDestroy() {
    if (engine::Dropdown* dropdown = m_dropdown.Get())
        dropdown->onValueChanged.RemoveListener(ValueHandler::Bind<&DVWardrobeDropdown::onAction>(this));
}

void DVWardrobeDropdown::onAction(std::int32_t value) {
    if (DVWDropsPanel* tabs = panel.Get()) tabs->ChangeDisplayPanel(value);
}

void DVWardrobeDropdown::Register() {
    engine::TypeBuilder<DVWardrobeDropdown>("DVWardrobeDropdown").Field("panel", &DVWardrobeDropdown::panel);
}
