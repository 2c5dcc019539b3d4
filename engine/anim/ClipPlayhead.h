#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

// An event that a step of playback crossed, with the place of the crossing so that playback
// can stop right there.
struct EventCrossing {
    const AnimationEvent* event = nullptr;
    int loops = 0;
    float time = 0;
};

// Where playback of one clip is: whole loops done and the time into the current loop. It finds
// the events a step crosses, each once, wraps included, in the order they are crossed.
class ClipPlayhead {
public:
    // Starts `clip` at a normalised time (0 the start, 1 the end, 2.5 half-way through a third loop).
    void Start(const AnimationClip* clip, float normalizedTime);
    void Clear() { *this = ClipPlayhead(); }

    const AnimationClip* Clip() const { return clip_.Get(); }
    bool Loops() const;
    float Duration() const;
    // Seconds into the clip for the pose.
    float PoseTime() const;
    float NormalizedTime() const;
    // A clip that does not loop and has played to its end (or, backwards, to its start).
    bool ReachedEnd() const;

    // Moves by `dt` seconds (negative: backwards) and appends the events crossed. The first
    // step after Start also fires events lying exactly at the starting time.
    void Advance(float dt, std::vector<EventCrossing>& crossed);
    // Stops the last step at a crossing (an event's receiver stopped playback).
    void ParkAt(const EventCrossing& crossing);

private:
    void AdvanceForward(float dt, std::vector<EventCrossing>& crossed);
    void AdvanceBackward(float dt, std::vector<EventCrossing>& crossed);
    // Events with times in the range, `from` itself only when `inclusive`, in crossing order.
    void Collect(float from, float to, bool inclusive, bool forward,
                 std::vector<EventCrossing>& crossed) const;

    Ref<AnimationClip> clip_;
    int loops_ = 0;
    float time_ = 0; // within [0, duration) for a loop; beyond the end for a finished clip
    bool startPending_ = true;
};

} // namespace engine
