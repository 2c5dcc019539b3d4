/*
 * Plays one clip at a time on its object, without a controller. Both Play overloads lead to
 * StartClip, and Advance then moves the playhead, sends the crossed events, writes the pose and
 * ends playback at the clip's end. Receivers may play or stop clips meanwhile, so Advance checks
 * the playhead's clip and playing_ again after each event.
 */
#include "engine/anim/ClipPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/resources/TypeBuilder.h"

#include <span>
#include <utility>

namespace engine {

bool ClipPlayer::Play() {
    AnimationClip* played = clip.Get();
    if (!played) return false;
    // A clip already playing goes on untouched; a stopped or finished one starts again from 0.
    if (!(playing_ && head_.Clip() == played)) StartClip(*played);
    return true;
}

bool ClipPlayer::Play(const std::string& clipName) {
    AnimationClip* played = FindClip(clipName);
    if (!played) {
        Log::Warning("ClipPlayer on '" + gameObject().Path() + "': no clip '" + clipName + "'");
        return false;
    }
    if (!(playing_ && head_.Clip() == played)) StartClip(*played);
    return true;
}

// The playhead keeps its clip and time, and the object keeps the last pose written.
void ClipPlayer::Stop() {
    playing_ = false;
}

bool ClipPlayer::IsPlaying(const std::string& clipName) const {
    return playing_ && head_.Clip() && head_.Clip()->Name() == clipName;
}

void ClipPlayer::Advance(float dt) {
    if (!playing_) return;
    std::vector<EventCrossing> crossed;
    head_.Advance(dt, crossed);
    const AnimationClip* playedClip = head_.Clip();
    for (const EventCrossing& crossing : crossed) {
        const AnimationEvent event = *crossing.event; // the receiver may end this clip's life
        const Variant args[] = {event.argument};
        const std::span<const Variant> passed = event.argument.IsNone() ? std::span<const Variant>() : args;
        // The exchange runs only when nothing answered, so each player warns once in all, whatever
        // the event's name.
        if (TypeRegistry::Instance().SendMessage(gameObject(), event.function, passed) == 0 &&
            !std::exchange(unansweredWarned_, true))
            Log::Warning("ClipPlayer on '" + gameObject().Path() + "': no component answers the event '" +
                         event.function + "'");
        if (head_.Clip() != playedClip) break; // the receiver played another clip
        if (!playing_) {
            head_.ParkAt(crossing); // stopped by the receiver: the pose is the event's
            break;
        }
    }
    // Reads the clip afresh, so one started by a receiver shows its pose in this same frame.
    if (const AnimationClip* current = head_.Clip()) current->Apply(gameObject(), head_.PoseTime());
    // Comes after the pose, so the final one is still written. The clip comparison keeps the old
    // clip's end from stopping a newly started one.
    if (head_.Clip() == playedClip && head_.ReachedEnd()) playing_ = false;
}

void ClipPlayer::OnEnable() {
    if (playAutomatically) Play();
}

AnimationClip* ClipPlayer::FindClip(const std::string& clipName) const {
    // The main clip wins over a list entry of the same name; null entries are skipped.
    if (AnimationClip* c = clip.Get(); c && c->Name() == clipName) return c;
    for (const auto& entry : clips)
        if (AnimationClip* c = entry.Get(); c && c->Name() == clipName) return c;
    return nullptr;
}

void ClipPlayer::StartClip(AnimationClip& played) {
    head_.Start(&played, 0);
    playing_ = true;
    if (Trace::Enabled()) Trace::Emit("anim", {{"object", gameObject().Path()}, {"state", played.Name()}});
}

void ClipPlayer::PlayFromContent(const std::string& clipName) {
    if (clipName.empty())
        Play();
    else
        Play(clipName);
}

void ClipPlayer::Register() {
    TypeBuilder<ClipPlayer>("ClipPlayer")
        .Field("clip", &ClipPlayer::clip)
        .Field("clips", &ClipPlayer::clips)
        .Field("playAutomatically", &ClipPlayer::playAutomatically)
        .Method("Play", &ClipPlayer::PlayFromContent)
        .Method("Stop", &ClipPlayer::Stop);
}

} // namespace engine
