#include "app/AppTypes.h"

#include "app/BootLaunch.h"
#include "app/demo/DemoDragSource.h"
#include "app/demo/DemoDragView.h"
#include "app/demo/DemoDropTarget.h"
#include "app/demo/DemoItemUse.h"
#include "app/demo/DemoPageLog.h"
#include "app/demo/DemoPickUp.h"
#include "app/demo/DemoTapLog.h"

#include "framework/core/TLLaunchApp.h"

#include "engine/resources/TypeRegistry.h"

namespace app {

void RegisterAppTypes() {
    engine::TypeRegistry::Instance().AddClass<BootLaunch, TLLaunchApp>("Lockroom", "BootLaunch");
    // Components of the input fixture scenes.
    DemoTapLog::Register();
    DemoDragSource::Register();
    DemoDragView::Register();
    DemoDropTarget::Register();
    DemoPageLog::Register();
    // Stand-ins for the level script's item actions in the bag fixture.
    DemoPickUp::Register();
    DemoItemUse::Register();
}

} // namespace app
