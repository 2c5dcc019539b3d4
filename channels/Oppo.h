#pragma once

#include "channels/ChannelPlatform.h"

// The Oppo store's channel: its game centre verifies the player.
class Oppo : public ChannelPlatform {
public:
    static constexpr const char* GameCenterSdk = "OppoGameCenter";
    static constexpr const char* VerifiedInfoMethod = "DoGetVerifiedInfo";

    void VerifiedInfo() override;
};
