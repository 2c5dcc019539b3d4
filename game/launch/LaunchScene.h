#pragma once

#include "engine/core/Component.h"

// Sits in the first scene of the build: a first-time player goes straight into the opening
// level, everyone else to the title scene.
class LaunchScene : public engine::Component {
public:
    static constexpr const char* OpeningLevel = "Level0";
    static constexpr const char* TitleScene = "Welcome";

    void Awake() override;

    static void Register();
};
