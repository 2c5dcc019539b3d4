#pragma once

#include "engine/core/Math.h"
#include "engine/events/BaseEventData.h"

namespace engine {

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation step: the raw axis vector and the direction it means once past the dead zone.
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    Vec2 moveVector{};
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace engine
