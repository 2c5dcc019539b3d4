/*
 * Takes an address from a channel's table row and opens it when the object's button is clicked.
 */
#include "channels/RateOpenUrlScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/Button.h"

void RateOpenUrlScript::ChannelLink(const std::map<std::string, std::string>& obj) {
    auto url = obj.find(UrlKey);
    // A row without the key leaves m_URL as it was, at first empty, so a click then opens nothing.
    if (url == obj.end()) {
        engine::Log::Warning("RateOpenUrlScript on " + gameObject().Name() + ": its row has no \"" + UrlKey +
                             "\"");
        return;
    }
    m_URL = url->second;
}

void RateOpenUrlScript::Start() {
    m_Btn = engine::Ref<engine::Button>(gameObject().GetComponent<engine::Button>());
    if (m_Btn)
        m_Btn->onClick.AddListener(engine::UiEvent<>::Listener::Bind<&RateOpenUrlScript::OpenUrl>(this));
}

void RateOpenUrlScript::OpenUrl() {
    // The address is read at click time, so ChannelLink may run before or after Start.
    if (!m_URL.empty()) engine::UrlOpener::Open(m_URL);
}

void RateOpenUrlScript::Register() {
    engine::TypeBuilder<RateOpenUrlScript>("RateOpenUrlScript")
        .Method("OpenUrl", &RateOpenUrlScript::OpenUrl);
}
