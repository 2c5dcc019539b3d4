#pragma once

// Registers the types of the in-level panels (HUD, win, lose, hint, answer, settings, guide).
void RegisterPanelTypes();
