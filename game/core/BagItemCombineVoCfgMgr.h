/*
 * Binds the combination row type to the one-key table template, which supplies the loading and the
 * table keyed by id.
 */
#pragma once

#include "game/core/BagItemCombineVo.h"

#include "framework/core/CCfg1KeyMgrTemplate.h"

// "Configs/BagItemCombineCfg": combinations by id.
class BagItemCombineVoCfgMgr
    : public CCfg1KeyMgrTemplate<BagItemCombineVoCfgMgr, std::int32_t, BagItemCombineVo> {
public:
    static constexpr std::string_view TableName = "Configs/BagItemCombineCfg";
};
