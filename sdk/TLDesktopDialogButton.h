#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"

#include <functional>

// A button of what the desktop stand-ins draw (a dialog's choice, an ad's close button).
class TLDesktopDialogButton : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> onClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
