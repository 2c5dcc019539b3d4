/*
 * Moves one tween through its delay and duration and writes the value to its transform. Step picks
 * a direction; going forward, time pays off the delay first, then the start values are captured
 * and elapsed_ advances. Steps and jumps alike set elapsed_ and then either show the blended value
 * or settle at an end. Killing only sets a flag, and the owner removes the tween later.
 */
#include "engine/tween/Tween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
// Fixed steps that add up to the duration can fall a rounding error short of it; such a
// remainder is no time at all and must not cost an extra frame.
constexpr double kSnapSeconds = 1e-5;

Vec3 Blend(Vec3 from, Vec3 to, float e) {
    // Weighted, not from + (to - from) * e, so that e = 1 gives `to` bit for bit.
    const float keep = 1 - e;
    return {from.x * keep + to.x * e, from.y * keep + to.y * e, from.z * keep + to.z * e};
}
} // namespace

Tween::Tween(TweenHandle handle, TweenProperty property, Transform& target, Vec3 to, float duration,
             TweenOptions options)
    : handle_(handle), property_(property), target_(&target), to_(to), duration_(std::max(duration, 0.0f)),
      options_(std::move(options)) {
    options_.delay = std::max(options_.delay, 0.0f);
}

bool Tween::Targets(const Object& object) const {
    const Transform* target = target_.Get();
    if (!target) return false;
    return target == &object || &target->gameObject() == &object;
}

// Also marks the tween killed once its target is gone. StartRunning uses target_ untested, so
// callers ask here first.
bool Tween::TargetAlive() {
    if (!target_) killed_ = true;
    return !killed_;
}

// The three move kinds all read the whole position; Write then uses just the axis it drives.
Vec3 Tween::Read(const Transform& target) const {
    return property_ == TweenProperty::Scale ? target.localScale : target.localPosition;
}

void Tween::Write(Transform& target, Vec3 value) const {
    switch (property_) {
    case TweenProperty::Scale:
        target.localScale = value;
        break;
    case TweenProperty::MoveX:
        // Writing x alone lets a MoveX and a MoveY share one transform without undoing each other.
        target.localPosition.x = value.x;
        break;
    case TweenProperty::MoveY:
        target.localPosition.y = value.y;
        break;
    case TweenProperty::Move:
        target.localPosition = value;
        break;
    }
}

void Tween::StartRunning() {
    // Counts the delay as served, so Complete and Goto skip whatever is left of it.
    delayElapsed_ = options_.delay;
    // The start values are read once. A replay begins from them even if something else has moved
    // the transform since.
    if (started_) return;
    started_ = true;
    from_ = Read(*target_);
}

void Tween::Apply() {
    // Testing both ends first also keeps a zero duration away from the division.
    if (elapsed_ <= 0)
        Show(from_);
    else if (elapsed_ >= duration_)
        Show(to_);
    else
        Show(Blend(from_, to_, Evaluate(options_.ease, static_cast<float>(elapsed_ / duration_))));
}

void Tween::Show(Vec3 value) {
    Transform* target = target_.Get();
    // Before the first start from_ holds only its default, and writing that would make the target
    // jump.
    if (started_ && target) Write(*target, value);
}

void Tween::ArriveAtEnd() {
    elapsed_ = duration_;
    Show(to_);
    // The flags are settled before the callback, so a restart made inside it is not undone here.
    playing_ = false;
    rewinding_ = false;
    // Arriving again without having left the end does not repeat the callback.
    if (complete_) return;
    complete_ = true;
    if (options_.onComplete) options_.onComplete();
    // The callback may have restarted or rewound this tween: then it stays.
    if (options_.autoKill && complete_) killed_ = true;
}

void Tween::ArriveAtStart() {
    elapsed_ = 0;
    Show(from_);
    playing_ = false;
    // A smooth rewind ends where a rewind would: the next play serves the delay again.
    if (rewinding_) delayElapsed_ = 0;
    rewinding_ = false;
}

void Tween::Step(double dt) {
    if (!TargetAlive() || !playing_) return;
    if (backwards_)
        StepBackward(dt);
    else
        StepForward(dt);
}

void Tween::StepForward(double dt) {
    if (delayElapsed_ < options_.delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < options_.delay - kSnapSeconds) return;
        // Time beyond the delay goes into the motion: with a delay of 0.5 and steps of 0.2, the
        // third step reaches 0.6 and moves the tween by 0.1.
        dt = delayElapsed_ - options_.delay;
        // The snap can end the delay slightly early, which makes this remainder negative.
        if (dt < kSnapSeconds) dt = 0;
        StartRunning();
    } else if (!started_) {
        StartRunning();
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kSnapSeconds) {
        ArriveAtEnd();
        return;
    }
    complete_ = false;
    Apply();
}

void Tween::StepBackward(double dt) {
    elapsed_ -= dt;
    // A tween that never started has nothing to play back, so it settles at once.
    if (!started_ || elapsed_ <= kSnapSeconds) {
        ArriveAtStart();
        return;
    }
    // Having left the end, the tween will run its callback on the next arrival.
    complete_ = false;
    Apply();
}

void Tween::Complete() {
    if (!TargetAlive()) return;
    // Needed before arriving: Show writes nothing until the tween has started, and a later rewind
    // needs the start values.
    StartRunning();
    ArriveAtEnd();
}

void Tween::Goto(float position, bool andPlay) {
    if (!TargetAlive()) return;
    StartRunning();
    rewinding_ = false;
    elapsed_ = std::clamp(static_cast<double>(position), 0.0, static_cast<double>(duration_));
    if (elapsed_ >= duration_) {
        // Arriving at the end by a jump completes like arriving by time.
        ArriveAtEnd();
        // At the end only a backwards tween has anywhere left to go, so a forward one stays
        // stopped.
        if (andPlay && !killed_) playing_ = backwards_;
        return;
    }
    complete_ = false;
    Apply();
    playing_ = andPlay;
}

// started_ is kept, so the old start values stay in use while the delay is served anew.
void Tween::ResetToStart(bool andPlay) {
    elapsed_ = 0;
    delayElapsed_ = 0;
    backwards_ = false;
    complete_ = false;
    rewinding_ = false;
    Show(from_);
    playing_ = andPlay;
}

void Tween::Restart() {
    if (TargetAlive()) ResetToStart(true);
}

void Tween::Rewind() {
    if (TargetAlive()) ResetToStart(false);
}

void Tween::PlayForward() {
    backwards_ = false;
    rewinding_ = false;
    playing_ = true;
}

void Tween::PlayBackwards() {
    backwards_ = true;
    rewinding_ = false;
    playing_ = true;
}

void Tween::SmoothRewind() {
    if (!TargetAlive()) return;
    // Already at the start, so it rewinds at once instead of waiting for a step.
    if (!started_ || elapsed_ <= 0) {
        ResetToStart(false);
        return;
    }
    backwards_ = true;
    // Tells ArriveAtStart to reset the delay, which plain backwards play leaves served.
    rewinding_ = true;
    playing_ = true;
}

} // namespace engine
