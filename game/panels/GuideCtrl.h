#pragma once

#include "engine/core/Math.h"

// One step of the tutorial overlay: where its list item and its target are, and what it expects.
struct GuideCtrl {
    engine::Vec2 listPos{};
    engine::Vec2 subPos{};
    bool isDrop = false;
    bool isStart = false;
    bool isNext = false;

    GuideCtrl() = default;
    GuideCtrl(engine::Vec2 list, engine::Vec2 sub, bool drop, bool start, bool next)
        : listPos(list), subPos(sub), isDrop(drop), isStart(start), isNext(next) {}
};
