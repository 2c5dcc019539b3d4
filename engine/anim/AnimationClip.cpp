/*
 * Loads keyframe clips from JSON and poses objects with them. On the loading side the field codecs
 * at the end call ReadTrack and ReadEvent, which check each value and report the place of an
 * error. On the playing side Apply finds each track's object, Sample computes the values, and
 * ApplyTrack writes them. Playback relies on what loading enforces: keys in time order and the
 * same number of values in every key of a track. Events are sorted here, but applying a clip does
 * not call them.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/IAnimatedGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace engine {

namespace {

// Pairs the names used in clip files with the enum. A new property needs an entry here, a case in
// ReadKeyValue and its handling in ApplyTrack.
struct PropertyName {
    std::string_view name;
    TrackProperty property;
};
constexpr PropertyName kProperties[] = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation}, {"color", TrackProperty::Color},
    {"alpha", TrackProperty::Alpha},       {"sprite", TrackProperty::Sprite},
    {"active", TrackProperty::Active},
};

// Built from the table, so the error message lists a newly added property without further work.
std::string PropertyList() {
    std::string list;
    for (const auto& p : kProperties)
        list += (list.empty() ? "" : ", ") + std::string(p.name);
    return list;
}

// A misspelt member is an error instead of being silently ignored: "argumnt" in an event, for
// example, would otherwise drop the argument.
void RejectUnknownMembers(const nlohmann::json& node, std::initializer_list<std::string_view> known,
                          const std::string& where, LoadContext& ctx) {
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            ctx.Fail(where + ": unknown member '" + it.key() + "'");
}

float ReadTime(const nlohmann::json& v, const std::string& where, LoadContext& ctx) {
    if (!v.is_number()) ctx.Fail(where + ": the time must be a number, found " + v.dump());
    const float time = v.get<float>();
    // Zero is allowed. The finite test catches numbers too big for a float, such as 1e39, which
    // would upset the key order and the duration.
    if (!std::isfinite(time) || time < 0) ctx.Fail(where + ": the time must be 0 or more, found " + v.dump());
    return time;
}

// Reads one key's value and answers how many channels it gave.
int ReadKeyValue(const nlohmann::json& v, TrackProperty property, AnimationKey& key, const std::string& where,
                 LoadContext& ctx) {
    // Checks the shape and copies the numbers given; channels that were left out keep the key's
    // default. The count returned tells playback later which channels to leave alone.
    const auto numbers = [&](std::size_t min, std::size_t max, const char* what) {
        if (!v.is_array() || v.size() < min || v.size() > max ||
            !std::all_of(v.begin(), v.end(), [](const auto& e) { return e.is_number(); }))
            ctx.Fail(where + ": expected " + what + ", found " + v.dump());
        for (std::size_t i = 0; i < v.size(); ++i)
            key.values[i] = v[i].get<float>();
        return static_cast<int>(v.size());
    };
    switch (property) {
    case TrackProperty::Position:
    case TrackProperty::Scale:
        return numbers(2, 3, "[x, y] or [x, y, z]");
    case TrackProperty::Color:
        return numbers(3, 4, "[r, g, b] or [r, g, b, a]");
    // One number in channel 0: the angle about z for a rotation, the opacity for alpha.
    case TrackProperty::Rotation:
    case TrackProperty::Alpha:
        if (!v.is_number()) ctx.Fail(where + ": expected a number, found " + v.dump());
        key.values[0] = v.get<float>();
        return 1;
    case TrackProperty::Sprite:
        if (!v.is_string()) ctx.Fail(where + ": expected a sprite's resource path, found " + v.dump());
        key.sprite = v.get<std::string>();
        return 1;
    case TrackProperty::Active:
        if (!v.is_boolean()) ctx.Fail(where + ": expected true or false, found " + v.dump());
        // Stored as a number so that all but sprite values share one array; ApplyTrack turns it
        // back with a test against 0.
        key.values[0] = v.get<bool>() ? 1.0f : 0.0f;
        return 1;
    }
    return 1;
}

AnimationTrack ReadTrack(const nlohmann::json& node, const std::string& where, LoadContext& ctx) {
    if (!node.is_object()) ctx.Fail(where + ": a track must be an object");
    RejectUnknownMembers(node, {"property", "path", "keys"}, where, ctx);
    AnimationTrack track;
    const auto property = node.find("property");
    // The lines after a check use the value as already proven, here by dereferencing `property`,
    // so they count on Fail not returning.
    if (property == node.end() || !property->is_string()) ctx.Fail(where + ": needs a \"property\"");
    const auto known =
        std::find_if(std::begin(kProperties), std::end(kProperties),
                     [&](const PropertyName& p) { return p.name == property->get<std::string>(); });
    if (known == std::end(kProperties))
        ctx.Fail(where + ": unknown property '" + property->get<std::string>() + "' (one of " +
                 PropertyList() + ")");
    track.property = known->property;
    // Without a path the track drives the object the clip is applied to.
    if (const auto path = node.find("path"); path != node.end()) {
        if (!path->is_string()) ctx.Fail(where + ": \"path\" must be a string");
        track.path = path->get<std::string>();
    }
    const auto keys = node.find("keys");
    if (keys == node.end() || !keys->is_array() || keys->empty())
        ctx.Fail(where + ": needs \"keys\", a non-empty array of [time, value]");
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const std::string keyWhere = where + ": key " + std::to_string(i);
        const auto& pair = (*keys)[i];
        if (!pair.is_array() || pair.size() != 2)
            ctx.Fail(keyWhere + ": expected [time, value], found " + pair.dump());
        AnimationKey key;
        key.time = ReadTime(pair[0], keyWhere, ctx);
        // Equal times are accepted and make a jump: with keys [1, 0] and [1, 5], a sample at 1
        // gives 5.
        if (!track.keys.empty() && key.time < track.keys.back().time)
            ctx.Fail(keyWhere + ": keys must be in time order");
        const int channels = ReadKeyValue(pair[1], track.property, key, keyWhere, ctx);
        // The track keeps one channel count for all its keys, and Sample blends between
        // neighbours; a mix of [x, y] and [x, y, z] would blend z with a value nobody wrote.
        if (i > 0 && channels != track.channels)
            ctx.Fail(keyWhere + ": every key of a track needs as many values");
        track.channels = channels;
        track.keys.push_back(std::move(key));
    }
    return track;
}

Variant ReadArgument(const nlohmann::json& v, const std::string& where, LoadContext& ctx) {
    // An explicit null gives an empty Variant.
    if (v.is_null()) return {};
    if (v.is_boolean()) return Variant(v.get<bool>());
    // Has to come before the general number test, which is true for integers too: 2 becomes an
    // integer argument and 2.0 a float.
    if (v.is_number_integer()) {
        const auto wide = v.get<std::int64_t>();
        // Read as 64 bits first so the range can be checked: 3000000000 is refused here instead of
        // wrapping to a negative number.
        if (wide < INT32_MIN || wide > INT32_MAX) ctx.Fail(where + ": the argument is out of range");
        return Variant(static_cast<std::int32_t>(wide));
    }
    if (v.is_number()) return Variant(v.get<float>());
    if (v.is_string()) return Variant(v.get<std::string>());
    ctx.Fail(where + ": the argument must be a bool, a number or a string, found " + v.dump());
}

AnimationEvent ReadEvent(const nlohmann::json& node, const std::string& where, LoadContext& ctx) {
    if (!node.is_object()) ctx.Fail(where + ": an event must be an object");
    RejectUnknownMembers(node, {"time", "function", "argument"}, where, ctx);
    AnimationEvent event;
    const auto time = node.find("time");
    if (time == node.end()) ctx.Fail(where + ": needs a \"time\"");
    event.time = ReadTime(*time, where, ctx);
    const auto function = node.find("function");
    // An empty name is refused along with a missing one, as it could not name a method to call.
    if (function == node.end() || !function->is_string() || function->get<std::string>().empty())
        ctx.Fail(where + ": needs a \"function\", the method to call");
    event.function = function->get<std::string>();
    if (const auto argument = node.find("argument"); argument != node.end())
        event.argument = ReadArgument(*argument, where, ctx);
    return event;
}

Color ToColor(const std::array<float, 4>& v) {
    return {v[0], v[1], v[2], v[3]};
}

IAnimatedGraphic* FindGraphic(const GameObject& object) {
    // Takes the first component that can be animated as a graphic, in component order; null when
    // there is none.
    for (const auto& component : object.Components())
        if (auto* graphic = ComponentCast<IAnimatedGraphic>(component.get())) return graphic;
    return nullptr;
}

// A colour or alpha track's colour at a key, from the graphic's current one.
Color Tint(const AnimationTrack& track, const std::array<float, 4>& values, Color current) {
    // Alpha replaces the opacity and keeps the current red, green and blue.
    if (track.property == TrackProperty::Alpha) {
        current.a = values[0];
        return current;
    }
    Color color = ToColor(values);
    // A three-number colour keeps the current opacity: [1, 0, 0] on a graphic at alpha 0.5 gives
    // (1, 0, 0, 0.5). A colour track and an alpha track can thus share one graphic.
    if (track.channels < 4) color.a = current.a;
    return color;
}

void SetChannels(Vec3& target, const std::array<float, 4>& values, int channels) {
    target.x = values[0];
    target.y = values[1];
    // A two-number key leaves z as it is, so depth set elsewhere survives the animation.
    if (channels > 2) target.z = values[2];
}

// Looked up once per key: a lookup may touch the disk, and a missing sprite is warned about once.
Sprite* SpriteOf(const AnimationKey& key) {
    // The result is kept in the key itself, even though the key is const to the caller: either the
    // sprite or the mark that it is missing.
    if (!key.foundSprite && !key.spriteMissing) {
        key.foundSprite = Ref<Sprite>(Sprite::Find(key.sprite));
        key.spriteMissing = !key.foundSprite;
    }
    return key.foundSprite.Get();
}

void ApplyTrack(const AnimationTrack& track, GameObject& object, float time) {
    if (track.keys.empty()) return;
    const std::array<float, 4> values = track.Sample(time);
    Transform& transform = object.transform();
    // Transform and active tracks finish inside the switch; sprite, colour and alpha fall out of
    // it to the component lookup below.
    switch (track.property) {
    case TrackProperty::Position:
        SetChannels(transform.localPosition, values, track.channels);
        return;
    case TrackProperty::Scale:
        SetChannels(transform.localScale, values, track.channels);
        return;
    case TrackProperty::Rotation:
        transform.localEulerAngles.z = values[0];
        return;
    case TrackProperty::Active:
        object.SetActive(values[0] != 0);
        return;
    default:
        break;
    }
    // A SpriteRenderer takes precedence over other animated graphics on the same object. With
    // neither present the track has no effect and gives no warning.
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        if (track.property == TrackProperty::Sprite)
            renderer->sprite = Ref<Sprite>(SpriteOf(track.KeyAt(time)));
        else
            renderer->color = Tint(track, values, renderer->color);
    } else if (IAnimatedGraphic* graphic = FindGraphic(object)) {
        // This graphic receives the sprite's resource path and resolves it itself, so the per-key
        // lookup of SpriteOf is not used.
        if (track.property == TrackProperty::Sprite)
            graphic->SetAnimatedSprite(track.KeyAt(time).sprite);
        else
            graphic->SetAnimatedColor(Tint(track, values, graphic->AnimatedColor()));
    }
}

} // namespace

// The key in force at `time`: the last one not later than it, or the first key when `time` lies
// before them all. With keys at 0, 1 and 2, time 1 gives the key at 1. The track must have keys;
// ApplyTrack checks that beforehand.
const AnimationKey& AnimationTrack::KeyAt(float time) const {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const AnimationKey& key) { return t < key.time; });
    return after == keys.begin() ? keys.front() : *(after - 1);
}

std::array<float, 4> AnimationTrack::Sample(float time) const {
    if (keys.empty()) return {};
    // The first key later than `time`; the one before it holds or starts the segment.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const AnimationKey& key) { return t < key.time; });
    // Before the first key its value already applies; there is no blend from the object's own
    // state.
    if (after == keys.begin()) return keys.front().values;
    const AnimationKey& from = *(after - 1);
    // After the last key its value holds, and a stepped track keeps each value until the next
    // key's time.
    if (after == keys.end() || IsStepped()) return from.values;
    const AnimationKey& to = *after;
    const float span = to.time - from.time;
    // Example: value 10 at time 1 and 20 at time 3, sampled at 1.5, give f = 0.25 and 12.5. With
    // ordered keys `to` lies strictly later than `from`; the test keeps a zero span from dividing.
    const float f = span > 0 ? (time - from.time) / span : 1.0f;
    std::array<float, 4> out{};
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = from.values[i] + (to.values[i] - from.values[i]) * f;
    return out;
}

float AnimationClip::Duration() const {
    // An authored length wins even when keys lie beyond it; Apply then stops at that length and
    // does not reach them.
    if (length > 0) return length;
    float last = 0;
    for (const auto& track : tracks)
        if (!track.keys.empty()) last = std::max(last, track.keys.back().time);
    // Events count too: with the last key at 1.5 and an event at 2 the clip lasts 2, so the event
    // lies within it. A clip with neither lasts 0.
    for (const auto& event : events)
        last = std::max(last, event.time);
    return last;
}

void AnimationClip::Apply(GameObject& root, float time) const {
    // Times outside the clip hold its first or last pose. The loop flag is not consulted, so a
    // looping caller has to wrap the time before calling.
    const float t = std::clamp(time, 0.0f, Duration());
    for (const auto& track : tracks) {
        GameObject* object = track.path.empty() ? &root : root.FindChild(track.path);
        // A path that matches no child is skipped quietly, so one clip can serve objects that lack
        // some parts. Tracks run in listed order: of two that set the same value, the later one
        // stands.
        if (object) ApplyTrack(track, *object, t);
    }
}

AnimationClip* AnimationClip::LoadNamed(const std::string& path) {
    AnimationClip* clip = Resources::Load<AnimationClip>(path);
    if (clip)
        clip->SetName(clip->authoredName.empty() ? path.substr(path.rfind('/') + 1) : clip->authoredName);
    return clip;
}

void AnimationClip::Register() {
    // The file's "name" goes to authoredName, so LoadNamed can tell a given name from a derived
    // one. Tracks and events are read by the codecs below.
    TypeBuilder<AnimationClip>("AnimationClip")
        .Field("name", &AnimationClip::authoredName)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

void FieldCodec<Ref<AnimationClip>>::Read(const nlohmann::json& v, Ref<AnimationClip>& out,
                                          LoadContext& ctx) {
    // Null or an empty string is a valid way to say "no clip"; a path that leads to no clip is an
    // error.
    if (v.is_null() || (v.is_string() && v.get<std::string>().empty())) {
        out.Reset();
        return;
    }
    if (!v.is_string()) ctx.Fail("expected a clip's resource path, found " + v.dump());
    const std::string path = v.get<std::string>();
    AnimationClip* clip = AnimationClip::LoadNamed(path);
    if (!clip) ctx.Fail("references missing animation clip '" + path + "'");
    out = Ref<AnimationClip>(clip);
}

void FieldCodec<std::vector<AnimationTrack>>::Read(const nlohmann::json& v, std::vector<AnimationTrack>& out,
                                                   LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected an array of tracks, found " + v.dump());
    // Cleared first, so reading into a used field replaces its tracks instead of adding to them.
    out.clear();
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(ReadTrack(v[i], "track " + std::to_string(i), ctx));
}

// The sort at the end is stable, so events with the same time keep the order in which the file
// lists them. Error labels are made before it and count in file order.
void FieldCodec<std::vector<AnimationEvent>>::Read(const nlohmann::json& v, std::vector<AnimationEvent>& out,
                                                   LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected an array of events, found " + v.dump());
    out.clear();
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(ReadEvent(v[i], "event " + std::to_string(i), ctx));
    // Authors may list events in any order; playback wants them by time.
    std::stable_sort(out.begin(), out.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

} // namespace engine
