#pragma once

#include "channels/IChannelLink.h"

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Button;
}

// Added by a channel to a button: the button opens the row's URL ("Key1") in the browser or store.
class RateOpenUrlScript : public engine::Component, public IChannelLink {
public:
    static constexpr const char* UrlKey = "Key1";

    void ChannelLink(const std::map<std::string, std::string>& obj) override;
    void Start() override;
    void OpenUrl();

    const std::string& Url() const { return m_URL; }

    static void Register();

private:
    engine::Ref<engine::Button> m_Btn;
    std::string m_URL;
};
