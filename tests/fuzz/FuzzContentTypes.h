#pragma once

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/resources/AssetLoader.h"
#include "framework/FrameworkTypes.h"
#include "game/GameTypes.h"

// Every type content may name, registered once per process as the game does at start-up, and a
// current world for what components reach while they are read.
inline void RegisterEveryContentType() {
    static const bool registered = [] {
        engine::RegisterEngineTypes();
        RegisterFrameworkTypes();
        RegisterGameTypes();
        return true;
    }();
    static engine::World world(engine::AssetLoader::Sources());
    (void)registered;
}
