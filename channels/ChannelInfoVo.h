#pragma once

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// What a channel does with the scene objects that carry a ChannelLink of this ID.
struct ChannelInfoVo : ITabItemWith1Key<std::int32_t> {
    static constexpr std::int32_t AddScript = 0;
    static constexpr std::int32_t ReplaceWithTemplate = 1;

    std::int32_t ID = 0;
    std::int32_t Type = -1;                    // any other value: leave the object as authored
    std::string Info;                          // the component class to add, or the template's resource path
    std::map<std::string, std::string> Others; // settings for an added script

    std::int32_t GetKey1() const override { return ID; }

    static constexpr auto TabFields() {
        return std::to_array<TabField<ChannelInfoVo>>({{"ID", &ChannelInfoVo::ID},
                                                       {"Type", &ChannelInfoVo::Type},
                                                       {"Info", &ChannelInfoVo::Info},
                                                       {"Others", &ChannelInfoVo::Others}});
    }
};
