/*
 * Runs one playhead per controller layer and writes the resulting poses onto the object. Update
 * moves the layers on, fires the clip events crossed on the way, and only then applies the poses
 * in layer order. Event receivers may call back into Play or SetController meanwhile, so the loops
 * compare generation counters to notice a restart. Awake, Play and Update first make sure that the
 * layers stand in their default states.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/resources/TypeBuilder.h"

#include <cmath>
#include <span>
#include <utility>

namespace engine {

void Animator::SetController(AnimatorController* controller) {
    controller_ = Ref<AnimatorController>(controller);
    // Tells an Update still running further up the call stack that its layers have been replaced.
    ++controllerGeneration_;
    EnterDefaultStates();
}

bool Animator::Play(const std::string& state, int layer, float normalizedTime) {
    EnsureLayers();
    const AnimatorController* controller = Controller();
    int layerIndex = layer;
    int stateIndex = -1;
    if (controller && layer < 0) {
        // Stops at the first layer that has the state, with layerIndex left on it: if layers 0 and
        // 1 both have "Run", layer 0 plays it.
        for (std::size_t i = 0; i < controller->layers.size() && stateIndex < 0; ++i) {
            stateIndex = controller->layers[i].FindState(state);
            layerIndex = static_cast<int>(i);
        }
    } else if (controller && layer < LayerCount()) {
        stateIndex = controller->layers[static_cast<std::size_t>(layer)].FindState(state);
    }
    if (stateIndex < 0) {
        Log::Warning("Animator on '" + gameObject().Path() + "': no state '" + state + "'" +
                     (layer >= 0 ? " on layer " + std::to_string(layer) : std::string()));
        return false;
    }
    const auto index = static_cast<std::size_t>(layerIndex);
    if (index >= layers_.size()) EnterDefaultStates(); // the controller gained layers since
    const bool unset = std::isinf(normalizedTime) && normalizedTime < 0;
    // Returning before StartState leaves the time and the generation alone, so calling Play every
    // frame does not hold a clip at its start.
    if (unset && layers_[index].state == stateIndex) return true;
    StartState(index, stateIndex, unset ? 0.0f : normalizedTime);
    return true;
}

void Animator::Update(float dt) {
    EnsureLayers();
    const float step = dt * speed_;
    // A zero, infinite or NaN step moves no playhead and fires no event, but the pose is still
    // written below. A dt of 0.02 at speed 0.5 gives a step of 0.01.
    if (step != 0 && std::isfinite(step)) {
        const unsigned controllerGeneration = controllerGeneration_;
        // An event that swaps the controller ends this loop, so the new layers are not advanced by
        // a step meant for the old ones.
        for (std::size_t i = 0; i < layers_.size() && controllerGeneration == controllerGeneration_; ++i)
            AdvanceLayer(i, step);
    }
    ApplyPose();
}

int Animator::LayerCount() const {
    const AnimatorController* controller = Controller();
    return controller ? static_cast<int>(controller->layers.size()) : 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return info;
    const auto index = static_cast<std::size_t>(layer);
    const AnimatorState* state = StateOf(index);
    if (!state) return info;
    const ClipPlayhead& head = layers_[index].head;
    info.name = state->name;
    if (const AnimationClip* clip = head.Clip()) info.clipName = clip->Name();
    info.normalizedTime = head.NormalizedTime();
    info.length = head.Duration();
    info.loop = head.Loops();
    return info;
}

void Animator::Awake() {
    EnsureLayers();
}

void Animator::OnEnable() {
    if (std::exchange(restartOnEnable_, false)) EnterDefaultStates();
}

void Animator::OnDisable() {
    // Still enabled: the object went inactive. Shown again, it starts over from its default
    // states; a switched-off animator keeps its place (pause and resume).
    if (Enabled()) restartOnEnable_ = true;
}

void Animator::EnsureLayers() {
    if (!layersReady_) EnterDefaultStates();
}

void Animator::EnterDefaultStates() {
    layersReady_ = true;
    // Discards the old playheads. Without a controller the count is 0, so the loop below never
    // touches the null pointer; a layer without states keeps state -1.
    layers_.assign(static_cast<std::size_t>(LayerCount()), LayerPlayback{});
    const AnimatorController* controller = Controller();
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (!controller->layers[i].states.empty()) StartState(i, controller->layers[i].defaultState, 0);
}

void Animator::StartState(std::size_t layer, int state, float normalizedTime) {
    LayerPlayback& playback = layers_[layer];
    playback.state = state;
    // Counted even when the same state starts again, because the events left over from the old run
    // must be dropped then too.
    ++playback.generation;
    const AnimatorState* info = StateOf(layer);
    playback.head.Start(info ? info->clip.Get() : nullptr, normalizedTime);
    if (info && Trace::Enabled())
        Trace::Emit("anim", {{"object", gameObject().Path()}, {"state", info->name}});
}

const AnimatorState* Animator::StateOf(std::size_t layer) const {
    const AnimatorController* controller = Controller();
    // layers_ and the controller's list can differ in size, so the index is checked against both.
    if (!controller || layer >= controller->layers.size() || layer >= layers_.size()) return nullptr;
    const auto& states = controller->layers[layer].states;
    const int state = layers_[layer].state;
    return state >= 0 && static_cast<std::size_t>(state) < states.size()
               ? &states[static_cast<std::size_t>(state)]
               : nullptr;
}

void Animator::AdvanceLayer(std::size_t layer, float dt) {
    std::vector<EventCrossing> crossed;
    // The playhead covers the whole step before any event is sent, which is why a stop has to move
    // it back.
    layers_[layer].head.Advance(dt, crossed);
    const unsigned generation = layers_[layer].generation;
    const unsigned controllerGeneration = controllerGeneration_;
    // Update also works on a disabled animator, so only a change from enabled to disabled during
    // an event stops the layer.
    const bool wasEnabled = Enabled();
    for (const EventCrossing& crossing : crossed) {
        // A copy: the receiver may replace the controller and with it the clip.
        Fire(AnimationEvent(*crossing.event));
        // The controller counter is compared first: a new controller may have fewer layers, and
        // then this index would be out of range.
        if (controllerGeneration != controllerGeneration_ || generation != layers_[layer].generation) return;
        // Switched off by the event: playback stops where the event stands.
        if (wasEnabled && !Enabled()) {
            layers_[layer].head.ParkAt(crossing);
            return;
        }
    }
}

void Animator::Fire(const AnimationEvent& event) {
    const Variant args[] = {event.argument};
    const std::span<const Variant> passed = event.argument.IsNone() ? std::span<const Variant>() : args;
    if (TypeRegistry::Instance().SendMessage(gameObject(), event.function, passed) > 0) return;
    // insert reports true only for a new name, so a looping clip logs an unanswered function once
    // per animator.
    if (unanswered_.insert(event.function).second)
        Log::Warning("Animator on '" + gameObject().Path() + "': no component answers the event '" +
                     event.function + "'");
}

void Animator::ApplyPose() {
    // By index: an animated active flag may wake this object, which restarts the layers.
    for (std::size_t i = 0; i < layers_.size(); ++i)
        if (const AnimationClip* clip = layers_[i].head.Clip())
            clip->Apply(gameObject(), layers_[i].head.PoseTime());
}

void Animator::Register() {
    TypeBuilder<Animator>("Animator")
        .Field("controller", &Animator::controller_)
        .Field("speed", &Animator::speed_)
        .Method("Play", &Animator::PlayFromContent);
}

} // namespace engine
