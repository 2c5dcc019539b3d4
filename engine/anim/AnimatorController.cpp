/*
 * Turns the JSON description of an animator's layers into checked structures and finds states by
 * name. Reading goes from the array to each layer and on to its states, with a location text such
 * as "layer 0: state 2" handed down for error messages. The readers use values right after a
 * failed check, so they depend on ctx.Fail not returning.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/resources/TypeBuilder.h"

#include <algorithm>

namespace engine {

namespace {

// Makes a misspelt member an error instead of silently ignoring it: "clips" in a state fails, for
// instance. The node must be an object, since only then do its iterators have keys; both callers
// check that first.
void RejectUnknownMembers(const nlohmann::json& node, std::initializer_list<std::string_view> known,
                          const std::string& where, LoadContext& ctx) {
    for (auto it = node.begin(); it != node.end(); ++it)
        if (std::find(known.begin(), known.end(), it.key()) == known.end())
            ctx.Fail(where + ": unknown member '" + it.key() + "'");
}

std::string ReadName(const nlohmann::json& node, const std::string& where, LoadContext& ctx) {
    const auto name = node.find("name");
    if (name == node.end() || !name->is_string() || name->get<std::string>().empty())
        ctx.Fail(where + ": needs a \"name\"");
    return name->get<std::string>();
}

AnimatorState ReadState(const nlohmann::json& node, const std::string& where, LoadContext& ctx) {
    if (!node.is_object()) ctx.Fail(where + ": a state must be an object");
    RejectUnknownMembers(node, {"name", "clip"}, where, ctx);
    AnimatorState state;
    state.name = ReadName(node, where, ctx);
    // A missing or null clip is allowed and leaves the state without one. A path that is given
    // must load, or the whole read fails.
    if (const auto clip = node.find("clip"); clip != node.end() && !clip->is_null()) {
        if (!clip->is_string()) ctx.Fail(where + " '" + state.name + "': \"clip\" must be a resource path");
        AnimationClip* loaded = AnimationClip::LoadNamed(clip->get<std::string>());
        if (!loaded)
            ctx.Fail(where + " '" + state.name + "': references missing animation clip '" +
                     clip->get<std::string>() + "'");
        state.clip = Ref<AnimationClip>(loaded);
    }
    return state;
}

AnimatorLayer ReadLayer(const nlohmann::json& node, const std::string& where, LoadContext& ctx) {
    if (!node.is_object()) ctx.Fail(where + ": a layer must be an object");
    RejectUnknownMembers(node, {"name", "states", "defaultState"}, where, ctx);
    AnimatorLayer layer;
    if (const auto name = node.find("name"); name != node.end()) {
        if (!name->is_string()) ctx.Fail(where + ": \"name\" must be a string");
        layer.name = name->get<std::string>();
    }
    const auto states = node.find("states");
    // With at least one state required, the initial defaultState of 0 is a valid index when none
    // is authored.
    if (states == node.end() || !states->is_array() || states->empty())
        ctx.Fail(where + ": needs \"states\", a non-empty array");
    for (std::size_t i = 0; i < states->size(); ++i) {
        AnimatorState state = ReadState((*states)[i], where + ": state " + std::to_string(i), ctx);
        // Checked before the push, so the search sees only earlier states and cannot match this
        // one. Unique names keep lookups by name unambiguous.
        if (layer.FindState(state.name) >= 0) ctx.Fail(where + ": two states are named '" + state.name + "'");
        layer.states.push_back(std::move(state));
    }
    // Read after the states because the name is resolved to an index: with "Idle" and "Run", a
    // defaultState of "Run" becomes 1.
    if (const auto initial = node.find("defaultState"); initial != node.end()) {
        if (!initial->is_string()) ctx.Fail(where + ": \"defaultState\" must be a state's name");
        layer.defaultState = layer.FindState(initial->get<std::string>());
        if (layer.defaultState < 0)
            ctx.Fail(where + ": the default state '" + initial->get<std::string>() +
                     "' is not one of its states");
    }
    return layer;
}

} // namespace

// Compares exactly, including case, in authored order.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Register() {
    TypeBuilder<AnimatorController>("AnimatorController").Field("layers", &AnimatorController::layers);
}

void FieldCodec<std::vector<AnimatorLayer>>::Read(const nlohmann::json& v, std::vector<AnimatorLayer>& out,
                                                  LoadContext& ctx) {
    if (!v.is_array()) ctx.Fail("expected an array of layers, found " + v.dump());
    // The authored array replaces earlier contents rather than adding to them.
    out.clear();
    for (std::size_t i = 0; i < v.size(); ++i)
        out.push_back(ReadLayer(v[i], "layer " + std::to_string(i), ctx));
}

} // namespace engine
