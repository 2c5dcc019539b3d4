/*
 * Steps a clip's time forwards or backwards and gathers the events passed on the way. Start sets
 * the position, then Advance cuts a step at the loop boundaries and hands each stretch to Collect,
 * which stamps events with the current loop count. ParkAt can then move the position back to one
 * of those crossings. A looping clip wraps its time and counts loops, while any other clip keeps a
 * single time that may run past the end.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// A step crossing more loops than this skips the surplus whole (a tiny clip after a long hitch).
constexpr int kMaxWrapsPerStep = 64;
// Normalised times beyond this are taken as this, so that loop counts stay small integers.
constexpr float kMaxNormalizedTime = 1.0e6f;
} // namespace

void ClipPlayhead::Start(const AnimationClip* clip, float normalizedTime) {
    clip_ = Ref<AnimationClip>(const_cast<AnimationClip*>(clip));
    startPending_ = true;
    loops_ = 0;
    time_ = 0;
    const float n = std::isnan(normalizedTime) ? 0.0f : std::clamp(normalizedTime, 0.0f, kMaxNormalizedTime);
    const float duration = Duration();
    // In a 2-second clip, 2.5 becomes loop 2 at 1 second if the clip loops, and otherwise 5
    // seconds, which PoseTime clamps to 2. Loops and Duration read clip_, so it has to be set
    // first.
    if (Loops()) {
        const float whole = std::floor(n);
        loops_ = static_cast<int>(whole);
        time_ = (n - whole) * duration;
    } else {
        time_ = n * duration;
    }
}

bool ClipPlayhead::Loops() const {
    const AnimationClip* clip = clip_.Get();
    // A loop of no length would wrap for ever.
    return clip && clip->loop && clip->Duration() > 0;
}

float ClipPlayhead::Duration() const {
    const AnimationClip* clip = clip_.Get();
    return clip ? clip->Duration() : 0.0f;
}

float ClipPlayhead::PoseTime() const {
    return Loops() ? time_ : std::clamp(time_, 0.0f, Duration());
}

float ClipPlayhead::NormalizedTime() const {
    const float duration = Duration();
    if (duration <= 0) return time_ > 0 ? 1.0f : 0.0f;
    return static_cast<float>(loops_) + time_ / duration;
}

bool ClipPlayhead::ReachedEnd() const {
    return !Loops() && time_ >= Duration();
}

void ClipPlayhead::Advance(float dt, std::vector<EventCrossing>& crossed) {
    // A zero step leaves startPending_ set, so events at the starting time wait for the first real
    // step. An infinite or NaN step would keep the wrap loops from ending.
    if (!clip_ || dt == 0 || !std::isfinite(dt)) return;
    if (dt > 0)
        AdvanceForward(dt, crossed);
    else
        AdvanceBackward(dt, crossed);
}

void ClipPlayhead::AdvanceForward(float dt, std::vector<EventCrossing>& crossed) {
    const float duration = Duration();
    bool inclusive = std::exchange(startPending_, false);
    if (!Loops()) {
        // Once time_ is past the end this range is empty, so a finished clip fires nothing more.
        Collect(time_, std::min(time_ + dt, duration), inclusive, true, crossed);
        time_ = std::min(time_ + dt, std::max(duration, 1.0f) * kMaxNormalizedTime);
        return;
    }
    float from = time_;
    float remaining = dt;
    for (int wraps = 0;; ++wraps) {
        if (wraps == kMaxWrapsPerStep) {
            // From 0 in a looping clip of 0.25 s, a step of 20 s uses 16 s in 64 wraps; the
            // remaining 4 s add 16 loops without events, and the count ends at 80.
            loops_ += static_cast<int>(std::floor(remaining / duration));
            remaining = std::fmod(remaining, duration);
        }
        const float to = from + remaining;
        if (to < duration) {
            Collect(from, to, inclusive, true, crossed);
            time_ = to;
            return;
        }
        Collect(from, duration, inclusive, true, crossed);
        remaining = to - duration;
        from = 0;
        // Counted only after Collect, so an event at the very end belongs to the loop it closes.
        ++loops_;
        inclusive = true; // the new loop's first instant
    }
}

void ClipPlayhead::AdvanceBackward(float dt, std::vector<EventCrossing>& crossed) {
    const float duration = Duration();
    bool inclusive = std::exchange(startPending_, false);
    if (!Loops()) {
        const float to = std::max(time_ + dt, 0.0f);
        Collect(time_, to, inclusive, false, crossed);
        time_ = to;
        return;
    }
    float from = time_;
    float remaining = dt;
    for (int wraps = 0;; ++wraps) {
        if (wraps == kMaxWrapsPerStep) {
            loops_ += static_cast<int>(std::ceil(remaining / duration));
            remaining = std::fmod(remaining, duration);
        }
        const float to = from + remaining;
        if (to >= 0) {
            Collect(from, to, inclusive, false, crossed);
            time_ = to;
            return;
        }
        Collect(from, 0, inclusive, false, crossed);
        // From 0.2 s in a 1-second loop, a step of -0.5 reaches -0.3, so the previous loop is
        // entered at 1 and playback lands on 0.7.
        remaining = to;
        from = duration;
        --loops_;
        inclusive = true;
    }
}

void ClipPlayhead::Collect(float from, float to, bool inclusive, bool forward,
                           std::vector<EventCrossing>& crossed) const {
    const AnimationClip* clip = clip_.Get();
    const float duration = Duration();
    // Only this call's entries are sorted; those of earlier stretches are already in crossing
    // order.
    const auto first = static_cast<std::ptrdiff_t>(crossed.size());
    for (const auto& event : clip->events) {
        if (event.time > duration) continue;
        const bool atStart = inclusive && event.time == from;
        const bool inside =
            forward ? (event.time > from && event.time <= to) : (event.time < from && event.time >= to);
        // The pointer leads into the clip's own event list, which must not change while the
        // crossing is in use.
        if (atStart || inside) crossed.push_back({&event, loops_, event.time});
    }
    // In the order playback meets them; events at one time keep their authored order.
    std::stable_sort(crossed.begin() + first, crossed.end(),
                     [forward](const EventCrossing& a, const EventCrossing& b) {
                         return forward ? a.time < b.time : a.time > b.time;
                     });
}

void ClipPlayhead::ParkAt(const EventCrossing& crossing) {
    loops_ = crossing.loops;
    time_ = crossing.time;
    // The next step then excludes its starting time, so the event parked at does not fire again.
    startPending_ = false;
}

} // namespace engine
