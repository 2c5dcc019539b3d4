#pragma once

#include "engine/events/PointerInputModule.h"

#include <string>

namespace engine {

// Touches (or, without touch support, the mouse's left button) into pointer events, and the
// navigation axes into events for the selected object.
class StandaloneInputModule : public PointerInputModule {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    bool forceModuleActive = false;

    void UpdateModule() override;
    bool IsModuleSupported() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void Process() override;

private:
    NavigationInput Navigation() const;
    void ProcessMouseEvent();

    Vec2 lastMousePosition_{};
    Vec2 mousePosition_{};
};

} // namespace engine
