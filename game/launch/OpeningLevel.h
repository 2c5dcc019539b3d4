#pragma once

#include "engine/core/Component.h"

#include <string>

// The opening level's way into the level sequence: a button in the scene calls StartLevel.
class OpeningLevel : public engine::Component {
public:
    // The level that follows the opening.
    std::string m_LevelID = "s1";

    void StartLevel();

    static void Register();
};
