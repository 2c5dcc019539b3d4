#pragma once

#include "engine/core/Object.h"

namespace engine {

// A data asset authored as a JSON file ({"type": "...", fields...}) and loaded by resource path.
class SettingsAsset : public Object {
public:
    ~SettingsAsset() override = default;
};

} // namespace engine
