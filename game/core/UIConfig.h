#pragma once

#include "framework/ui/TLUIVo.h"

#include <cstdint>
#include <map>

// The descriptions of the game's ten panels, by UI id.
class UIConfig {
public:
    static inline std::map<std::int32_t, TLUIVo> m_UIMaps;

    static void Init();
    // The description of a panel id; null for an id that is not a panel.
    static const TLUIVo* GetTLUIVo(std::int32_t uiid);
};
