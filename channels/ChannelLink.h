#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class GameObject;
}

// Marks a scene object for the channel: when created it asks ChannelManager what row ID of the
// channel's table does to Go (or to its own object when Go is not set).
class ChannelLink : public engine::Component {
public:
    std::int32_t ID = 0;
    engine::Ref<engine::GameObject> Go;

    void Awake() override;

    static void Register();
};
