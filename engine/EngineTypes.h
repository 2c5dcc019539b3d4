#pragma once

namespace engine {

// Registers every engine type that content files may name. Safe to call more than once.
void RegisterEngineTypes();

} // namespace engine
