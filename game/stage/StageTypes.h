#pragma once

// Registers the level selection screens and their items.
void RegisterStageTypes();
