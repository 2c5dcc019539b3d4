#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

// The level-number label of a row of the per-level achievement screen.
class DVAchievementLevel : public engine::Component {
public:
    engine::Ref<engine::Text> m_text;

    static void Register();
};
