#pragma once

#include "engine/platform/Platform.h"

#include <cstdint>
#include <string>

// The escape layer's shared helpers.
class KHHelpUtils {
public:
    // Reasons for hiding the HUD's stage-button box, as bits.
    static constexpr std::int32_t StageVisbleBox_Switch_Mask = 1;
    static constexpr std::int32_t StageVisbleBox_Camera_Mask = 2;

    // The device language as the key of the tables' multilingual texts.
    static std::string SystemLanguage();
    static std::string LanguageCode(engine::SystemLanguage language);
};
