#pragma once

#include "engine/core/Math.h"
#include "engine/core/Variant.h"
#include "engine/resources/FieldCodec.h"
#include "engine/resources/SettingsAsset.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Sprite;

enum class TrackProperty { Position, Scale, Rotation, Color, Alpha, Sprite, Active };

struct AnimationKey {
    float time = 0;
    std::array<float, 4> values{}; // vector or colour channels; a bool as 0 or 1
    std::string sprite;
    // The sprite found for `sprite`, looked up once rather than on every frame.
    mutable Ref<Sprite> foundSprite;
    mutable bool spriteMissing = false;
};

// One animated property of the clip's object or of a descendant named by `path`.
struct AnimationTrack {
    std::string path; // from the animated object; empty: the object itself
    TrackProperty property = TrackProperty::Position;
    // Channels the keys give: 2 leaves z of a position or scale alone, 3 leaves a colour's alpha.
    int channels = 1;
    std::vector<AnimationKey> keys; // in time order

    bool IsStepped() const { return property == TrackProperty::Sprite || property == TrackProperty::Active; }
    // The values at `time`: linear between keys, the earlier key's for stepped tracks.
    std::array<float, 4> Sample(float time) const;
    // The last key at or before `time` (the first key before it starts); keys must not be empty.
    const AnimationKey& KeyAt(float time) const;
};

// A call by name on every component of the animated object when playback crosses `time`.
struct AnimationEvent {
    float time = 0;
    std::string function;
    Variant argument; // none: the method is called without an argument
};

// Keyframed tracks and timed events, authored as a JSON resource (docs/animation.md).
// The clip's name is its authored "name", else the last step of its resource path.
class AnimationClip : public SettingsAsset {
public:
    std::string authoredName;
    float length = 0; // 0: up to the last key or event
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // in time order

    // The playing length: the authored one, else the time of the last key or event.
    float Duration() const;
    // Writes the pose at `time` (seconds, clamped to the clip) onto `root` and its descendants.
    // Tracks whose object or graphic is missing are skipped.
    void Apply(GameObject& root, float time) const;

    // A clip by resource path, named; null when it is missing or not a clip.
    static AnimationClip* LoadNamed(const std::string& path);
    static void Register();
};

// Clip references in content are resource paths; the loaded clip takes its name from the path
// when none is authored.
template <> struct FieldCodec<Ref<AnimationClip>> {
    static void Read(const nlohmann::json& v, Ref<AnimationClip>& out, LoadContext& ctx);
};

template <> struct FieldCodec<std::vector<AnimationTrack>> {
    static void Read(const nlohmann::json& v, std::vector<AnimationTrack>& out, LoadContext& ctx);
};

template <> struct FieldCodec<std::vector<AnimationEvent>> {
    static void Read(const nlohmann::json& v, std::vector<AnimationEvent>& out, LoadContext& ctx);
};

} // namespace engine
