#pragma once

#include <cstdint>
#include <string>

// The description of one UI panel: its id, its view template, its drawing order and whether its
// view is linked to another panel's view.
struct TLUIVo {
    std::int32_t UIID = 0;
    std::string Url;
    std::int32_t Order = 0;
    bool IsLink = false;
};
