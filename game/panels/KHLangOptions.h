#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>
#include <vector>

// The options of the dropdown on its object, authored in every language: the player's language's
// texts (English where one is missing) replace the options whenever the object is switched on.
class KHLangOptions : public engine::Component {
public:
    std::vector<std::map<std::string, std::string>> m_Options;

    void OnEnable() override { Apply(); }
    void Apply();

    static void Register();
};
