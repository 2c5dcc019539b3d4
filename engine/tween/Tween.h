#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Object;
class Transform;

// Which part of the target's transform a tween drives.
enum class TweenProperty { Scale, MoveX, MoveY, Move };

// Names one tween for as long as the service lives; never reused, 0 names none.
struct TweenHandle {
    std::uint32_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend bool operator==(TweenHandle, TweenHandle) = default;
};

struct TweenOptions {
    float delay = 0; // seconds of game time before the tween starts running
    Ease ease = Ease::Linear;
    std::string id{};                   // optional; selects the tween in the control calls
    std::function<void()> onComplete{}; // runs each time the tween arrives at its end
    // A tween that arrives at its end leaves the service (after its callback), unless the
    // callback sent it elsewhere. Tweens that are rewound or replayed later keep this false.
    bool autoKill = true;
};

// One value animation on a transform. Positions are seconds into the duration (the delay
// comes before position 0). The from-values are read when the tween first starts running.
class Tween {
public:
    Tween(TweenHandle handle, TweenProperty property, Transform& target, Vec3 to, float duration,
          TweenOptions options);

    TweenHandle Handle() const { return handle_; }
    const std::string& Id() const { return options_.id; }
    TweenProperty Property() const { return property_; }
    Transform* Target() const { return target_.Get(); }
    float Duration() const { return duration_; }
    float Delay() const { return options_.delay; }
    float Position() const { return static_cast<float>(elapsed_); }
    bool IsPlaying() const { return playing_ && IsAlive(); }
    bool IsBackwards() const { return backwards_; }
    bool IsComplete() const { return complete_; }
    bool HasStarted() const { return started_; }
    bool IsKilled() const { return killed_; }
    // Neither killed nor bereft of its target.
    bool IsAlive() const { return !killed_ && target_; }
    // True when `object` is the target transform or its game object.
    bool Targets(const Object& object) const;

    // Advances by `dt` seconds of game time; may run the completion callback.
    void Step(double dt);

    void Complete();
    void Goto(float position, bool andPlay);
    void Flip() { backwards_ = !backwards_; }
    void Play() { playing_ = true; }
    void Pause() { playing_ = false; }
    void Restart();
    void Rewind();
    void PlayForward();
    void PlayBackwards();
    void SmoothRewind();
    void Kill() { killed_ = true; }

private:
    bool TargetAlive();
    void StartRunning();
    void ResetToStart(bool andPlay);
    void Apply();
    void Show(Vec3 value);
    void ArriveAtEnd();
    void ArriveAtStart();
    void StepForward(double dt);
    void StepBackward(double dt);
    Vec3 Read(const Transform& target) const;
    void Write(Transform& target, Vec3 value) const;

    TweenHandle handle_;
    TweenProperty property_;
    Ref<Transform> target_;
    Vec3 from_{};
    Vec3 to_;
    float duration_;
    TweenOptions options_;
    double delayElapsed_ = 0;
    double elapsed_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool rewinding_ = false;
    bool killed_ = false;
};

} // namespace engine
