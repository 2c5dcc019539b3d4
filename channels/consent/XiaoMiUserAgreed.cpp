/*
 * Makes the object clickable and turns each click into a named SDK call that reports the agreement
 * and asks for the login.
 */
#include "channels/consent/XiaoMiUserAgreed.h"

#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Button.h"

void XiaoMiUserAgreed::Start() {
    auto* button = gameObject().GetComponent<engine::Button>();
    // The object may come without a button; one is added then, so the click has something to bind
    // to.
    if (!button) button = gameObject().AddComponent<engine::Button>();
    m_Btn = engine::Ref<engine::Button>(button);
    button->onClick.AddListener(
        engine::UiEvent<>::Listener::Bind<&XiaoMiUserAgreed::UserAgreedAndLogin>(this));
}

void XiaoMiUserAgreed::UserAgreedAndLogin() {
    // Without a plugin the click has no effect: neither the agreement nor the login request is
    // sent.
    if (auto plugin = TLPluginSDKMgr::TLOtherSDKPlugin())
        plugin->CustomMethod(XiaoMiSdk, AgreedMethod, std::nullopt);
}

void XiaoMiUserAgreed::Register() {
    engine::TypeBuilder<XiaoMiUserAgreed>("XiaoMiUserAgreed");
}
