#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenFilter.h"

#include <memory>
#include <vector>

namespace engine {

class Transform;
class World;

// The running tweens. One instance, owned by whoever installs it; it advances its tweens in
// the world's animate phase by the frame's game time. Control calls return how many tweens
// they reached. Tweens created during a step or a control call (a completion callback that
// chains) are left alone by that step or call and run from the next frame.
class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The most recently made service, or null once it is gone.
    static Tweens* Current() { return current_; }

    // Advances every tween in the world's animate phase. Safe when this service dies first.
    void Install(World& world);
    // One step of `dt` seconds of game time (the installed hook passes Time::DeltaTime()).
    void Step(float dt);

    // ---- creation; `to` is the end value (only x for MoveX, only y for MoveY)
    TweenHandle Scale(Transform& target, Vec3 to, float duration, TweenOptions options = {});
    TweenHandle MoveX(Transform& target, float to, float duration, TweenOptions options = {});
    TweenHandle MoveY(Transform& target, float to, float duration, TweenOptions options = {});
    TweenHandle Move(Transform& target, Vec3 to, float duration, TweenOptions options = {});
    TweenHandle Create(TweenProperty property, Transform& target, Vec3 to, float duration,
                       TweenOptions options = {});

    // ---- control
    int Complete(const TweenFilter& filter);
    // To a position in seconds into the duration; paused there unless `andPlay`.
    int Goto(const TweenFilter& filter, float position, bool andPlay = false);
    int Flip(const TweenFilter& filter);
    int Play(const TweenFilter& filter);
    int Pause(const TweenFilter& filter);
    int Restart(const TweenFilter& filter);
    // Back to the start values, paused; the delay runs again on the next play.
    int Rewind(const TweenFilter& filter);
    int PlayForward(const TweenFilter& filter);
    int PlayBackwards(const TweenFilter& filter);
    // Plays backwards from where the tween is and ends rewound.
    int SmoothRewind(const TweenFilter& filter);
    // Removes the tweens; with `complete` they first jump to their end (callbacks run).
    int Kill(const TweenFilter& filter, bool complete = false);

    // ---- queries
    // The live tween with this handle, or null once it ended or was killed.
    const Tween* Find(TweenHandle handle) const;
    int Count(const TweenFilter& filter) const;
    int PlayingCount(const TweenFilter& filter) const;

private:
    template <class F> int ForEach(const TweenFilter& filter, F&& action);
    void RemoveKilled();

    static inline Tweens* current_ = nullptr;
    std::vector<std::unique_ptr<Tween>> tweens_;
    std::uint32_t lastHandle_ = 0;
    int busy_ = 0; // nesting of steps and control calls; the list is compacted only at 0
    // Read by the installed hook: empty once this service is gone.
    std::shared_ptr<Tweens*> self_;
};

} // namespace engine
