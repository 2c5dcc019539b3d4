#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextRenderer.h"

#include <cstdint>
#include <string>

// A keypad's display in the scene: the code typed so far, of which the last MaxLength characters
// show (the display scrolls to the left as the player types on). The level's machine reads the
// display to decide whether the code is right. Characters are counted as code points.
class DVPasswordCtrl : public engine::Component {
public:
    static constexpr const char* ResetText = "0";

    engine::Ref<engine::TextRenderer> DisplayText;
    std::int32_t MaxLength = 4;
    std::string word;

    void AddWord(std::string str);
    void BackspaceWord();
    void ShowWord();
    void ResetDisplay();

    static void Register();
};
