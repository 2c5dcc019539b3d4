#pragma once

#include "engine/anim/AnimatedComponent.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPlayhead.h"

#include <limits>
#include <set>
#include <string>
#include <vector>

namespace engine {

struct AnimatorStateInfo {
    std::string name;     // empty when the layer plays nothing
    std::string clipName; // the state's clip
    float normalizedTime =
        0;            // 0 at the start, 1 at the end; loops count on (2.5: half-way through the third)
    float length = 0; // seconds
    bool loop = false;
};

// Plays the named states of a controller on the object it sits on. Each layer plays one state;
// the animation system advances enabled animators every frame, scaled by `speed`. Clip events
// call methods by name on the components of this object.
class Animator : public AnimatedComponent {
public:
    // Playing with this time goes on from where the state is when it already plays.
    static constexpr float kUnsetTime = -std::numeric_limits<float>::infinity();

    using Component::Update;

    AnimatorController* Controller() const { return controller_.Get(); }
    // Replaces the controller; every layer starts its default state.
    void SetController(AnimatorController* controller);
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    // Plays a state on `layer` (-1: the first layer that has it) from a normalised time; with
    // the time unset a state already playing goes on and another starts from its beginning.
    // False, with a warning, when no such state exists.
    bool Play(const std::string& state, int layer = -1, float normalizedTime = kUnsetTime);
    // Advances by `dt` seconds times the speed (crossed events fire) and writes the pose, whether
    // or not the animator is enabled: Update(0) shows the pose of the current time.
    void Update(float dt);

    int LayerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    void Advance(float dt) override { Update(dt); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Register();

private:
    struct LayerPlayback {
        int state = -1;
        ClipPlayhead head;
        unsigned generation = 0; // counts state starts, so that events can tell one happened
    };

    void EnsureLayers();
    void EnterDefaultStates();
    void StartState(std::size_t layer, int state, float normalizedTime);
    const AnimatorState* StateOf(std::size_t layer) const;
    void AdvanceLayer(std::size_t layer, float dt);
    void Fire(const AnimationEvent& event);
    void ApplyPose();
    void PlayFromContent(const std::string& state) { Play(state); }

    Ref<AnimatorController> controller_;
    float speed_ = 1;
    std::vector<LayerPlayback> layers_;
    bool layersReady_ = false;
    bool restartOnEnable_ = false;
    unsigned controllerGeneration_ = 0;
    std::set<std::string, std::less<>> unanswered_; // event functions already warned about
};

} // namespace engine
