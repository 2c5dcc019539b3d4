/*
 * Turns a click on the object's own button into a named game-centre call through the SDK plugin;
 * Start makes the binding, so a click before it has no effect here.
 */
#include "channels/OppoJumpLeisureSubjectScript.h"

#include "channels/Oppo.h"

#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/core/GameObject.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Button.h"

void OppoJumpLeisureSubjectScript::Start() {
    m_Btn = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    // An object without a button is left as it is: the script stays idle and gives no warning.
    if (m_Btn)
        m_Btn->onClick.AddListener(
            engine::UiEvent<>::Listener::Bind<&OppoJumpLeisureSubjectScript::Jump>(this));
}

void OppoJumpLeisureSubjectScript::Jump() {
    // The plugin is asked for at each click, so one that appears after Start is still used.
    if (auto plugin = TLPluginSDKMgr::TLOtherSDKPlugin())
        plugin->CustomMethod(Oppo::GameCenterSdk, JumpMethod, std::nullopt);
}

void OppoJumpLeisureSubjectScript::Register() {
    engine::TypeBuilder<OppoJumpLeisureSubjectScript>("OppoJumpLeisureSubjectScript");
}
