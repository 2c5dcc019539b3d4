#include "game/levels/DVLevelTypes.h"

void RegisterDVLevelTypes() {}
