#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

#include <string>

namespace engine {

// A tween written in a scene file: made when the object wakes, waiting (paused) until something
// plays it by id (a state machine's PlayTween, a button binding to Play) unless `playOnStart`.
// It stays after it ends so that it can be rewound and played again.
class AuthoredTween : public Component {
public:
    std::string id;
    std::string property = "Move"; // "Move", "MoveX", "MoveY" or "Scale"
    Vec3 to{};
    float duration = 0.5f;
    float delay = 0;
    std::string ease = "Linear";
    bool playOnStart = false;

    void Awake() override;
    void OnDestroy() override;
    void Play();
    void Rewind();

    static void Register();

private:
    TweenHandle handle_{};
};

} // namespace engine
