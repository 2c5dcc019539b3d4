#pragma once

namespace engine {
class Transform;
}

// The pop-in of a panel's content box: from nothing to full size in 0.3 s, overshooting a little.
struct PanelScaleIn {
    static constexpr float Seconds = 0.3f;
    static void Play(engine::Transform* box);
};
