#pragma once

// Registers the types of the level scripts' own state-machine actions and their support components.
void RegisterActionTypes();
