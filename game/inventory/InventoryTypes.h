#pragma once

// Registers the types of the bag, its items and items dragged onto the scene.
void RegisterInventoryTypes();
