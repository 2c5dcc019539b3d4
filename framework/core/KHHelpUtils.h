#pragma once

#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <string>

namespace engine {
class StateMachine;
}

// The escape layer's shared helpers.
class KHHelpUtils {
public:
    // Reasons for hiding the HUD's stage-button box, as bits.
    static constexpr std::int32_t StageVisbleBox_Switch_Mask = 1;
    static constexpr std::int32_t StageVisbleBox_Camera_Mask = 2;

    // The rectangle items dragged out of the bag are drawn in: the HUD's, while it exists.
    static inline engine::Ref<engine::RectTransform> ItemDragLayer;

    // The device language as the key of the tables' multilingual texts.
    static std::string SystemLanguage();
    static std::string LanguageCode(engine::SystemLanguage language);

    // A machine that has started switches to the state at once; one that has not starts there.
    // Nothing happens for no machine or an unknown state (the machine logs a warning).
    static void ChangeFSMState(engine::StateMachine* fsm, const std::string& stateName);
};
