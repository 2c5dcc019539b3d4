#pragma once

// Registers every framework type that content files may name. Safe to call more than once.
void RegisterFrameworkTypes();
