#pragma once

#include <memory>

namespace engine {

class World;

// Advances every live animator and clip player, once per frame in the world's animate phase,
// by the frame's game time. One instance, owned by whoever installs it.
class Animation {
public:
    Animation();
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Hooks the animate phase of `world`. Safe when this service dies first.
    void Install(World& world);
    // One step of `dt` seconds for every awake, enabled component on an active object.
    void Step(float dt);

private:
    // Read by the installed hook: empty once this service is gone.
    std::shared_ptr<Animation*> self_;
};

} // namespace engine
