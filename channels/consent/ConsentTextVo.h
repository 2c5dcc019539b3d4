#pragma once

#include "framework/core/ITabItemWith1Key.h"
#include "framework/core/TabField.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// One text of the user agreement and privacy consent, in the game's languages.
struct ConsentTextVo : ITabItemWith1Key<std::int32_t> {
    std::int32_t ID = 0;
    std::map<std::string, std::string> LangTxt;

    std::int32_t GetKey1() const override { return ID; }

    static constexpr auto TabFields() {
        return std::to_array<TabField<ConsentTextVo>>(
            {{"ID", &ConsentTextVo::ID}, {"LangTxt", &ConsentTextVo::LangTxt}});
    }
};
