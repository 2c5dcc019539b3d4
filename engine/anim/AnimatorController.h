#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/resources/SettingsAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AnimatorState {
    std::string name;
    Ref<AnimationClip> clip; // empty: a state that holds no pose
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0; // index into states

    // The index of the state with this name, or -1.
    int FindState(std::string_view stateName) const;
};

// The named states an animator plays, on layers; later layers override earlier ones where they
// animate the same property. Authored as a JSON resource (docs/animation.md).
class AnimatorController : public SettingsAsset {
public:
    std::vector<AnimatorLayer> layers;

    static void Register();
};

template <> struct FieldCodec<std::vector<AnimatorLayer>> {
    static void Read(const nlohmann::json& v, std::vector<AnimatorLayer>& out, LoadContext& ctx);
};

} // namespace engine
