#include "game/actions/ActionTypes.h"

void RegisterActionTypes() {}
