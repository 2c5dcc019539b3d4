#pragma once

#include "engine/core/Component.h"

#include <map>
#include <string>

// A label authored in every language: shows the player's language's text (English when that one
// is missing) on the Text of its object whenever the object is switched on.
class KHLangText : public engine::Component {
public:
    std::map<std::string, std::string> m_Texts;

    void OnEnable() override { Apply(); }
    void Apply();

    static void Register();
};
