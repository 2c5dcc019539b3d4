/*
 * Turns settings from content into a tween held by the current Tweens service. Awake translates
 * the names, creates the tween and keeps only its handle, which the other calls use to reach it.
 * If there is no service or a name is unknown, the handle stays 0, which no tween has, so those
 * calls reach nothing.
 */
#include "engine/tween/AuthoredTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

#include <optional>

namespace engine {

namespace {
std::optional<TweenProperty> PropertyFromName(const std::string& name) {
    if (name == "Move") return TweenProperty::Move;
    if (name == "MoveX") return TweenProperty::MoveX;
    if (name == "MoveY") return TweenProperty::MoveY;
    if (name == "Scale") return TweenProperty::Scale;
    return std::nullopt;
}
} // namespace

void AuthoredTween::Awake() {
    Tweens* tweens = Tweens::Current();
    if (!tweens) return;
    const std::optional<TweenProperty> kind = PropertyFromName(property);
    const std::optional<Ease> curve = EaseFromName(ease);
    // When both names are unknown, only the property is reported.
    if (!kind || !curve) {
        Log::Warning("tween on " + gameObject().Path() + ": unknown " + (!kind ? "property '" + property : "ease '" + ease) +
                     "'; it does nothing");
        return;
    }
    TweenOptions options;
    options.delay = delay;
    options.ease = *curve;
    options.id = id;
    // Otherwise the service would drop the tween at its end, and a later Rewind or Play would find
    // nothing.
    options.autoKill = false;
    handle_ = tweens->Create(*kind, transform(), to, duration, options);
    // A new tween is already playing, so one that must wait is paused before any step reaches it.
    if (!playOnStart) tweens->Pause(TweenFilter::Only(handle_));
}

void AuthoredTween::OnDestroy() {
    if (Tweens* tweens = Tweens::Current()) tweens->Kill(TweenFilter::Only(handle_));
}

// Continues from the current position. After the end, Rewind must come first, or the next step
// just arrives at the end again.
void AuthoredTween::Play() {
    if (Tweens* tweens = Tweens::Current()) tweens->Play(TweenFilter::Only(handle_));
}

void AuthoredTween::Rewind() {
    if (Tweens* tweens = Tweens::Current()) tweens->Rewind(TweenFilter::Only(handle_));
}

void AuthoredTween::Register() {
    TypeBuilder<AuthoredTween>("AuthoredTween")
        .Field("id", &AuthoredTween::id)
        .Field("property", &AuthoredTween::property)
        .Field("to", &AuthoredTween::to)
        .Field("duration", &AuthoredTween::duration)
        .Field("delay", &AuthoredTween::delay)
        .Field("ease", &AuthoredTween::ease)
        .Field("playOnStart", &AuthoredTween::playOnStart)
        .Method("Play", &AuthoredTween::Play)
        .Method("Rewind", &AuthoredTween::Rewind);
}

} // namespace engine
