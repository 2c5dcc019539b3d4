#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Shows the current level's number (its order plus 1) on a label of the HUD.
class GameUILevelTxt : public engine::Component {
public:
    // None: the label on the same object.
    engine::Ref<engine::Text> m_LevelText;

    void Start() override;

    static void Register();
};
