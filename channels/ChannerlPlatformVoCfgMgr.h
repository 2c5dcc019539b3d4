#pragma once

#include "channels/ChannerlPlatformVo.h"

#include "framework/core/CCfg1KeyMgrTemplate.h"

// "Configs/ChannelPlatformCfg": the channels by name; it must hold a "default" row.
class ChannerlPlatformVoCfgMgr
    : public CCfg1KeyMgrTemplate<ChannerlPlatformVoCfgMgr, std::string, ChannerlPlatformVo> {
public:
    static constexpr std::string_view TableName = "Configs/ChannelPlatformCfg";
};
