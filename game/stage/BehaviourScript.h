#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>

namespace engine {
class Sprite;
class StateMachine;
class Text;
} // namespace engine

// A numbered counter label of the selection screens: shows its ID (also in the label under the
// ID text) and a count that starts at 0.
class BehaviourScript : public engine::Component {
public:
    std::int32_t ID = 0;
    engine::Ref<engine::Text> sz1_text;
    engine::Ref<engine::Text> textui;
    engine::Ref<engine::Text> sz2_text;
    engine::Ref<engine::Sprite> off_img;
    engine::Ref<engine::Sprite> on_img;
    engine::Ref<engine::StateMachine> FsmComponent;

    void Awake() override;

    static void Register();
};
