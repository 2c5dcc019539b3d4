#pragma once

#include "engine/core/Variant.h"
#include "framework/core/TLIdentity.h"

namespace engine {
class GameObject;
}

class TLUIBaseView;

// A panel's controller: a plain object kept for the whole run, driven by the UI manager.
// The base does nothing; TLUICtrlTemplate gives the behaviour. Its identity owns the
// controller's event-bus and scheduler registrations (`this`).
class TLUIBaseCtrl : public TLIdentity {
public:
    TLUIBaseCtrl() = default;
    virtual ~TLUIBaseCtrl() = default;
    TLUIBaseCtrl(const TLUIBaseCtrl&) = delete;
    TLUIBaseCtrl& operator=(const TLUIBaseCtrl&) = delete;

    virtual void CreateUI() {}
    virtual void DestoryUI() {}
    virtual bool Show() { return false; }
    virtual void Hide() {}
    virtual void Link(engine::GameObject& /*obj*/) {}
    virtual bool CompareView(const TLUIBaseView* /*view*/) const { return false; }
    // The live view, or null.
    virtual TLUIBaseView* BaseView() const { return nullptr; }

    bool IsShow() const { return m_isShow || m_isLogicShow; }
    bool IsLogicShow() const { return m_isLogicShow; }
    // The view is loaded and shown (not only asked for).
    bool IsViewShown() const { return m_isShow; }
    const engine::Variant& UserData() const { return m_userData; }
    void SetUserData(engine::Variant data) { m_userData = std::move(data); }

protected:
    bool m_isShow = false;
    bool m_isLogicShow = false;
    bool m_isLoadingRes = false;
    engine::Variant m_userData;
};
