#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/events/PointerInputModule.h"

#include <string>

// The game's one input module: touches (or, on a machine without touch, the mouse) into pointer
// events, and the navigation axes into events for the selected object. While banned it does
// nothing at all. A lifted finger's record stays readable until the first frame with no finger.
class TLInputModule : public engine::PointerInputModule {
public:
    enum class InputMode { Mouse = 0, Buttons = 1 };

    void Process() override;
    bool ShouldActivateModule() override;
    void ActivateModule() override;
    void UpdateModule() override;
    bool IsModuleSupported() override;
    bool ForceAutoSelect() override { return false; }

    // The stored record of a finger, or null; never creates one.
    engine::PointerEventData* GetCurPointerData(int fingerId) const {
        return GetLastPointerEventData(fingerId);
    }
    // What the left mouse button pointed at in the last mouse pass.
    engine::GameObject* GetCurrentFocusedGameObject() const { return m_CurrentFocusedGameObject.Get(); }
    // Desktops drop events while the window lacks focus; phones never do.
    static bool ShouldIgnoreEventsOnNoFocus();

    InputMode inputMode() const { return InputMode::Mouse; }
    bool allowActivationOnMobileDevice() const { return m_ForceModuleActive; }
    void SetAllowActivationOnMobileDevice(bool value) { m_ForceModuleActive = value; }
    bool forceModuleActive() const { return m_ForceModuleActive; }
    void SetForceModuleActive(bool value) { m_ForceModuleActive = value; }
    float inputActionsPerSecond() const { return m_InputActionsPerSecond; }
    void SetInputActionsPerSecond(float value) { m_InputActionsPerSecond = value; }
    float repeatDelay() const { return m_RepeatDelay; }
    void SetRepeatDelay(float value) { m_RepeatDelay = value; }
    const std::string& horizontalAxis() const { return m_HorizontalAxis; }
    void SetHorizontalAxis(std::string value) { m_HorizontalAxis = std::move(value); }
    const std::string& verticalAxis() const { return m_VerticalAxis; }
    void SetVerticalAxis(std::string value) { m_VerticalAxis = std::move(value); }
    const std::string& submitButton() const { return m_SubmitButton; }
    void SetSubmitButton(std::string value) { m_SubmitButton = std::move(value); }
    const std::string& cancelButton() const { return m_CancelButton; }
    void SetCancelButton(std::string value) { m_CancelButton = std::move(value); }
    bool Ban() const { return m_Ban; }
    void SetBan(bool value) { m_Ban = value; }

    static void Register();

protected:
    void ProcessMouseEvent();
    void ProcessMouseEvent(int id);

private:
    NavigationInput Navigation() const;
    bool Ignoring() const;

    engine::Vec2 m_LastMousePosition{};
    engine::Vec2 m_MousePosition{};
    engine::Ref<engine::GameObject> m_CurrentFocusedGameObject;
    bool m_Ban = false;
    std::string m_HorizontalAxis = "Horizontal";
    std::string m_VerticalAxis = "Vertical";
    std::string m_SubmitButton = "Submit";
    std::string m_CancelButton = "Cancel";
    float m_InputActionsPerSecond = 10;
    float m_RepeatDelay = 0.5f;
    bool m_ForceModuleActive = false;
};
