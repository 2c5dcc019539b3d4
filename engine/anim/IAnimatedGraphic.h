#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

// What an animation clip drives on a drawn thing other than a sprite renderer (which clips drive
// directly), such as a UI image: its tint and its sprite. Clips find it among the components of
// the object a track names.
class IAnimatedGraphic {
public:
    virtual ~IAnimatedGraphic() = default;
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(Color color) = 0;
    // A sprite by resource path.
    virtual void SetAnimatedSprite(std::string_view spritePath) = 0;
};

} // namespace engine
