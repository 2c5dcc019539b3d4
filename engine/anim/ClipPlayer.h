#pragma once

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/ClipPlayhead.h"

#include <string>
#include <vector>

namespace engine {

// Plays one clip at a time on an object that has no animator: a clip by name from its list,
// once or looping as the clip says. Clip events call methods by name on this object.
class ClipPlayer : public AnimatedComponent {
public:
    Ref<AnimationClip> clip;               // the default clip
    std::vector<Ref<AnimationClip>> clips; // the clips it can play by name (the default counts)
    bool playAutomatically = true;         // plays the default clip whenever it is enabled

    // Plays the default clip; false when there is none.
    bool Play();
    // Plays a clip by name from its start, unless that clip is already playing. False, with a
    // warning, for a name it does not have.
    bool Play(const std::string& clipName);
    // Stops where it is; the pose stays.
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& clipName) const;
    const AnimationClip* CurrentClip() const { return head_.Clip(); }
    float NormalizedTime() const { return head_.NormalizedTime(); }

    void Advance(float dt) override;
    void OnEnable() override;

    static void Register();

private:
    AnimationClip* FindClip(const std::string& clipName) const;
    void StartClip(AnimationClip& played);
    void PlayFromContent(const std::string& clipName);

    ClipPlayhead head_;
    bool playing_ = false;
    bool unansweredWarned_ = false;
};

} // namespace engine
