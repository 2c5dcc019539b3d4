#pragma once

namespace app {

// Registers the classes the executable itself brings (the stand-in launcher of the
// test fixtures and the components of the input fixture room).
void RegisterAppTypes();

} // namespace app
