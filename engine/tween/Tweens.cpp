/*
 * Owns the tweens, steps them in the animate phase and applies control calls to those a filter
 * matches. Step and ForEach walk the list by index and raise busy_ meanwhile, because completion
 * callbacks can call back into the service. Such nested calls may append tweens or mark them
 * killed, but the list shrinks only when the outermost walk is over.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

// The newest service becomes the current one, even while an older one still exists.
Tweens::Tweens() : self_(std::make_shared<Tweens*>(this)) {
    current_ = this;
}

Tweens::~Tweens() {
    *self_ = nullptr;
    // An older service that dies later must not clear the pointer to a newer one.
    if (current_ == this) current_ = nullptr;
}

void Tweens::Install(World& world) {
    // The world keeps its hooks for its whole life; this one goes quiet when the service dies.
    world.AddPhaseHook(FramePhase::Animate, [weak = std::weak_ptr<Tweens*>(self_)] {
        if (const auto self = weak.lock(); self && *self) (*self)->Step(Time::DeltaTime());
    });
}

void Tweens::Step(float dt) {
    ++busy_;
    // By index and up to the count at entry: callbacks may append tweens, which wait a frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!tweens_[i]->IsKilled()) tweens_[i]->Step(dt); // ends tweens whose target died
    // Must drop before the sweep, which does nothing while the count is above 0.
    --busy_;
    RemoveKilled();
}

TweenHandle Tweens::Create(TweenProperty property, Transform& target, Vec3 to, float duration,
                           TweenOptions options) {
    // Incrementing first makes the first handle 1 and keeps 0 for "no tween".
    const TweenHandle handle{++lastHandle_};
    // Each tween has its own allocation, so when the list grows during a callback, the tween being
    // stepped stays where it is.
    tweens_.push_back(std::make_unique<Tween>(handle, property, target, to, duration, std::move(options)));
    return handle;
}

TweenHandle Tweens::Scale(Transform& target, Vec3 to, float duration, TweenOptions options) {
    return Create(TweenProperty::Scale, target, to, duration, std::move(options));
}

TweenHandle Tweens::MoveX(Transform& target, float to, float duration, TweenOptions options) {
    // The zeros are never written, since a MoveX tween touches x alone.
    return Create(TweenProperty::MoveX, target, {to, 0, 0}, duration, std::move(options));
}

TweenHandle Tweens::MoveY(Transform& target, float to, float duration, TweenOptions options) {
    return Create(TweenProperty::MoveY, target, {0, to, 0}, duration, std::move(options));
}

TweenHandle Tweens::Move(Transform& target, Vec3 to, float duration, TweenOptions options) {
    return Create(TweenProperty::Move, target, to, duration, std::move(options));
}

// Runs `action` on each live match and returns how many there were. The filter is tested as each
// tween is reached, so a tween killed by an earlier one's callback is skipped and not counted.
template <class F> int Tweens::ForEach(const TweenFilter& filter, F&& action) {
    ++busy_;
    int reached = 0;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = *tweens_[i];
        if (!tween.IsAlive() || !filter.Matches(tween)) continue;
        action(tween);
        ++reached;
    }
    --busy_;
    RemoveKilled();
    return reached;
}

void Tweens::RemoveKilled() {
    // Inside a callback the caller up the stack still walks the list.
    if (busy_ > 0) return;
    // IsAlive is also false when the target is gone, so those tweens leave here without an
    // explicit kill.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t->IsAlive(); });
}

int Tweens::Complete(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.Complete(); });
}

int Tweens::Goto(const TweenFilter& filter, float position, bool andPlay) {
    return ForEach(filter, [=](Tween& t) { t.Goto(position, andPlay); });
}

int Tweens::Flip(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.Flip(); });
}

int Tweens::Play(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.Play(); });
}

int Tweens::Pause(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.Pause(); });
}

int Tweens::Restart(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.Restart(); });
}

int Tweens::Rewind(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.Rewind(); });
}

int Tweens::PlayForward(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.PlayForward(); });
}

int Tweens::PlayBackwards(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.PlayBackwards(); });
}

int Tweens::SmoothRewind(const TweenFilter& filter) {
    return ForEach(filter, [](Tween& t) { t.SmoothRewind(); });
}

int Tweens::Kill(const TweenFilter& filter, bool complete) {
    return ForEach(filter, [complete](Tween& t) {
        // Complete does nothing on a killed tween, so it has to come first. The Kill after it
        // removes the tween even if its callback restarted it.
        if (complete) t.Complete();
        t.Kill();
    });
}

// During a walk, dead tweens may still be in the list, hence the second test. The pointer lasts
// only until the tween is swept out, so keep the handle instead.
const Tween* Tweens::Find(TweenHandle handle) const {
    for (const auto& t : tweens_)
        if (t->Handle() == handle && t->IsAlive()) return t.get();
    return nullptr;
}

// Counts live tweens whether playing, paused or finished but kept.
int Tweens::Count(const TweenFilter& filter) const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [&](const std::unique_ptr<Tween>& t) { return t->IsAlive() && filter.Matches(*t); }));
}

// A tween still waiting out its delay counts as playing; paused and finished ones do not.
int Tweens::PlayingCount(const TweenFilter& filter) const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(),
                      [&](const std::unique_ptr<Tween>& t) { return t->IsPlaying() && filter.Matches(*t); }));
}

} // namespace engine
