#pragma once

#include "framework/core/TLEventEntry.h"
#include "framework/core/TLSingleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TLUIBaseCtrl;

// The registry of panel controllers by UI id. It drives them from the UI tags of the event bus.
class TLUIMananger : public TLSingleton<TLUIMananger> {
public:
    // False, with an error line, when the id already has a controller: the first one stays.
    bool RegisterUICtrl(std::int32_t uiName, std::shared_ptr<TLUIBaseCtrl> ctrl);
    void RemoveUICtrl(std::int32_t uiName);
    TLUIBaseCtrl* GetUICtrl(std::int32_t uiName) const;

    // Forgets every controller and listens on the current event bus again: a new run (tests
    // boot a director, and with it a new bus, per case).
    void Restart();

private:
    friend class TLSingleton<TLUIMananger>;
    TLUIMananger();

    void subscribe();
    TLUIBaseCtrl* ctrlOf(TLEventArgs args) const;
    void onCreate(const std::string& tag, TLEventArgs args);
    void onShow(const std::string& tag, TLEventArgs args);
    void onHide(const std::string& tag, TLEventArgs args);
    void onDestory(const std::string& tag, TLEventArgs args);
    void onDestoryAll(const std::string& tag, TLEventArgs args);
    void onUserData(const std::string& tag, TLEventArgs args);

    std::map<std::int32_t, std::shared_ptr<TLUIBaseCtrl>> m_UIDics;
    // Ids in registration order, the order in which "destroy all" reaches the controllers.
    std::vector<std::int32_t> m_registrationOrder;
};
