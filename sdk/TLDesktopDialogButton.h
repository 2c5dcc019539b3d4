#pragma once

#include "engine/core/Component.h"
#include "engine/events/EventHandlers.h"

#include <functional>

// One choice of a dialog drawn by the desktop stand-in: a click answers the dialog.
class TLDesktopDialogButton : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> onClick;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
