#include "app/AppTypes.h"

#include "app/BootLaunch.h"

#include "framework/core/TLLaunchApp.h"

#include "engine/resources/TypeRegistry.h"

namespace app {

void RegisterAppTypes() { engine::TypeRegistry::Instance().AddClass<BootLaunch, TLLaunchApp>("Lockroom", "BootLaunch"); }

} // namespace app
