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
    void DeactivateModule() override;
    void Process() override;

private:
    void ProcessMouseEvent();
    bool SendUpdateEventToSelectedObject();
    bool SendMoveEventToSelectedObject();
    bool SendSubmitEventToSelectedObject();
    Vec2 GetRawMoveVector() const;

    Vec2 lastMousePosition_{};
    Vec2 mousePosition_{};
    Vec2 lastMoveVector_{};
    float prevActionTime_ = 0;
    int consecutiveMoveCount_ = 0;
};

} // namespace engine
