#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

// The Xiaomi channel's own agreement step, added to a button by the channel's table: the click
// tells the store's SDK that the player agreed and logs in.
class XiaoMiUserAgreed : public engine::Component {
public:
    static constexpr const char* XiaoMiSdk = "XiaoMiSingle";
    static constexpr const char* AgreedMethod = "UserAgreedAndLogin";

    void Start() override;
    void UserAgreedAndLogin();

    static void Register();

private:
    engine::Ref<engine::Button> m_Btn;
};
