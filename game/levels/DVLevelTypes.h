#pragma once

// Registers the types of this game's own level scene, guides, flags and puzzles.
void RegisterDVLevelTypes();
