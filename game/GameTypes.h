#pragma once

// Registers every game type that content files may name. Safe to call more than once.
void RegisterGameTypes();
