#pragma once

#include "game/core/AnswerVo.h"

#include "framework/core/CCfg1GroupMgrTemplate.h"

// "Configs/AnswerCfg": the pages of each level's answer, in row order.
class AnswerVoCfgMgr : public CCfg1GroupMgrTemplate<AnswerVoCfgMgr, std::int32_t, AnswerVo> {
public:
    static constexpr std::string_view TableName = "Configs/AnswerCfg";
};
