#include "game/GameTypes.h"

#include "game/core/KHConfig.h"

void RegisterGameTypes() { KHConfig::Register(); }
