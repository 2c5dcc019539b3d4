#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace engine {

class GameObject;
class Object;

// How the sprite action reaches an object's sprite; the render layer installs the real one.
class FsmSpriteHook {
public:
    virtual ~FsmSpriteHook() = default;
    // False when the object shows no sprite or `sprite` is not one.
    virtual bool SetSprite(GameObject& object, const Ref<Object>& sprite) = 0;

    // Null until one is installed.
    static FsmSpriteHook* Current();
    static void Install(std::unique_ptr<FsmSpriteHook> hook);
};

} // namespace engine
