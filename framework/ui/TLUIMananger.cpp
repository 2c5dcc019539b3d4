/*
 * Maps UI ids to panel controllers and turns event-bus tags into calls on them. Handlers take the
 * id from the first argument and drop the event when no controller answers to it. The map owns the
 * controllers jointly with whoever registered them, while a separate list keeps the registration
 * order; both have to change together.
 */
#include "framework/ui/TLUIMananger.h"

#include "framework/core/TLEventManager.h"
#include "framework/ui/TLUIBaseCtrl.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/Log.h"

#include <algorithm>

TLUIMananger::TLUIMananger() {
    subscribe();
}

void TLUIMananger::subscribe() {
    TLEventManager* bus = TLEventManager::SP;
    // Without a bus the manager hears nothing until Restart is called with one in place.
    if (!bus) return;
    // Wraps a member function as a bus callback. Passing `this` as the owner in the calls below is
    // what lets Restart remove them all at once.
    auto bind = [this](void (TLUIMananger::*handler)(const std::string&, TLEventArgs)) {
        return [this, handler](const std::string& tag, TLEventArgs args) { (this->*handler)(tag, args); };
    };
    bus->AddEvent(TLUIEvent::UICreate, bind(&TLUIMananger::onCreate), this);
    bus->AddEvent(TLUIEvent::UIShow, bind(&TLUIMananger::onShow), this);
    bus->AddEvent(TLUIEvent::UIHide, bind(&TLUIMananger::onHide), this);
    bus->AddEvent(TLUIEvent::UIDestory, bind(&TLUIMananger::onDestory), this);
    bus->AddEvent(TLUIEvent::UIDestoryAll, bind(&TLUIMananger::onDestoryAll), this);
    bus->AddEvent(TLUIEvent::UIUserData, bind(&TLUIMananger::onUserData), this);
}

void TLUIMananger::Restart() {
    // Controllers with no other owner die here. Their views are detached but not destroyed.
    m_UIDics.clear();
    m_registrationOrder.clear();
    // Comes before subscribing again: on an unchanged bus the handlers would otherwise be
    // registered twice.
    if (TLEventManager::SP) TLEventManager::SP->RemoveAllEvent(this);
    subscribe();
}

bool TLUIMananger::RegisterUICtrl(std::int32_t uiName, std::shared_ptr<TLUIBaseCtrl> ctrl) {
    if (!ctrl) {
        engine::Log::Error("UI id " + std::to_string(uiName) + ": no controller to register");
        return false;
    }
    if (m_UIDics.count(uiName)) {
        engine::Log::Error("UI id " + std::to_string(uiName) +
                           " already has a controller; the second registration is refused");
        return false;
    }
    m_UIDics.emplace(uiName, std::move(ctrl));
    m_registrationOrder.push_back(uiName);
    return true;
}

void TLUIMananger::RemoveUICtrl(std::int32_t uiName) {
    auto it = m_UIDics.find(uiName);
    if (it == m_UIDics.end()) return;
    // Held while its views are torn down, which may call back into the registry.
    std::shared_ptr<TLUIBaseCtrl> ctrl = it->second;
    ctrl->DestoryUI();
    // Erased by key, because the teardown may have changed the map and left the iterator invalid.
    m_UIDics.erase(uiName);
    std::erase(m_registrationOrder, uiName);
}

TLUIBaseCtrl* TLUIMananger::GetUICtrl(std::int32_t uiName) const {
    auto it = m_UIDics.find(uiName);
    return it == m_UIDics.end() ? nullptr : it->second.get();
}

TLUIBaseCtrl* TLUIMananger::ctrlOf(TLEventArgs args) const {
    // An id boxed as anything but an integer is ignored like a missing one.
    if (args.empty() || args[0].GetKind() != engine::Variant::Kind::Int) return nullptr;
    return GetUICtrl(args[0].AsInt());
}

void TLUIMananger::onCreate(const std::string&, TLEventArgs args) {
    if (TLUIBaseCtrl* ctrl = ctrlOf(args)) ctrl->CreateUI();
}

void TLUIMananger::onShow(const std::string&, TLEventArgs args) {
    // For an unloaded panel Show only notes the wish and returns false. CreateUI then loads the
    // view and raises this same event, and the nested call finds the view and shows it.
    if (TLUIBaseCtrl* ctrl = ctrlOf(args); ctrl && !ctrl->Show()) ctrl->CreateUI();
}

void TLUIMananger::onHide(const std::string&, TLEventArgs args) {
    // IsShow is also true for a panel still waiting for its view, so hiding cancels that wait.
    if (TLUIBaseCtrl* ctrl = ctrlOf(args); ctrl && ctrl->IsShow()) ctrl->Hide();
}

void TLUIMananger::onDestory(const std::string&, TLEventArgs args) {
    if (TLUIBaseCtrl* ctrl = ctrlOf(args)) ctrl->DestoryUI();
}

void TLUIMananger::onDestoryAll(const std::string&, TLEventArgs) {
    // A copy: a controller's teardown may register or remove others.
    const std::vector<std::int32_t> ids = m_registrationOrder;
    // Looked up afresh each time, as an earlier teardown may have removed this controller.
    for (std::int32_t id : ids)
        if (TLUIBaseCtrl* ctrl = GetUICtrl(id)) ctrl->DestoryUI();
}

void TLUIMananger::onUserData(const std::string&, TLEventArgs args) {
    TLUIBaseCtrl* ctrl = ctrlOf(args);
    if (!ctrl) return;
    // An event with just the id clears the stored data.
    ctrl->SetUserData(args.size() > 1 ? args[1] : engine::Variant());
}
