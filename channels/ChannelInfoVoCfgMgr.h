#pragma once

#include "channels/ChannelInfoVo.h"

#include "framework/core/CCfg1KeyMgrTemplate.h"

// The channel-info table of this run's channel (its path is the channel row's ChannelCfgPath).
class ChannelInfoVoCfgMgr : public CCfg1KeyMgrTemplate<ChannelInfoVoCfgMgr, std::int32_t, ChannelInfoVo> {
public:
    static constexpr std::string_view TableName = "ChannelInfoCfg";
};
