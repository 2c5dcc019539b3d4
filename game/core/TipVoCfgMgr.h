#pragma once

#include "game/core/TipVo.h"

#include "framework/core/CCfg1KeyMgrTemplate.h"

// "Configs/TipCfg": one hint per level answer id.
class TipVoCfgMgr : public CCfg1KeyMgrTemplate<TipVoCfgMgr, std::int32_t, TipVo> {
public:
    static constexpr std::string_view TableName = "Configs/TipCfg";
};
