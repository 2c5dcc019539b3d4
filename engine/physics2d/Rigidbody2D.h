#pragma once

#include "engine/core/Component.h"

namespace engine {

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Marks the colliders of its object as a moving body, so that their trigger overlaps with
// other colliders are reported. Nothing is simulated: the body follows its transform.
class Rigidbody2D : public Component {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
};

} // namespace engine
