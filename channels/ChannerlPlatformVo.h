#pragma once

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <string>

// A distribution channel: which platform class it uses and where its scene links are listed.
struct ChannerlPlatformVo : ITabItemWith1Key<std::string> {
    std::string Name;           // as the native SDK reports it, or "default"
    std::string ClassName;      // a ChannelPlatform class
    std::string ChannelCfgPath; // the channel-info table's resource path

    std::string GetKey1() const override { return Name; }

    static constexpr auto TabFields() {
        return std::to_array<TabField<ChannerlPlatformVo>>(
            {{"Name", &ChannerlPlatformVo::Name},
             {"ClassName", &ChannerlPlatformVo::ClassName},
             {"ChannelCfgPath", &ChannerlPlatformVo::ChannelCfgPath}});
    }
};
