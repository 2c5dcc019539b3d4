#pragma once

#include "engine/core/Component.h"

#include <cstdint>

class TLUIBaseCtrl;
struct TLUIVo;

// The component on the root of a panel's view. Views that override OnDestroy call this one's.
class TLUIBaseView : public engine::Component {
public:
    void Init(TLUIBaseCtrl* ctrl, const TLUIVo& vo);
    virtual void Show();
    virtual void Hide();
    virtual void CloseView();
    // The controller lets go of this view; its destruction no longer calls back.
    void CtrlDestroy() { m_ctrl = nullptr; }

    std::int32_t Oder() const { return m_Oder; }
    std::int32_t UIID() const { return m_uiID; }
    TLUIBaseCtrl* Ctrl() const { return m_ctrl; }

    void OnDestroy() override;

    static void Register();

protected:
    std::int32_t m_uiID = 0;
    TLUIBaseCtrl* m_ctrl = nullptr; // not owning: the controller clears it before it lets go
    std::int32_t m_Oder = 0;
};
