#include "game/panels/PanelTypes.h"

void RegisterPanelTypes() {}
