/*
 * Ties the bag item row type to the one-key table template under its own table name.
 */
#pragma once

#include "game/core/BagItemVo.h"

#include "framework/core/CCfg1KeyMgrTemplate.h"

// "Configs/BagItemCfg": items by id.
class BagItemVoCfgMgr : public CCfg1KeyMgrTemplate<BagItemVoCfgMgr, std::int32_t, BagItemVo> {
public:
    static constexpr std::string_view TableName = "Configs/BagItemCfg";
};
