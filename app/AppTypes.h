#pragma once

namespace app {

// Registers the classes the executable itself brings (the stand-in launcher).
void RegisterAppTypes();

} // namespace app
