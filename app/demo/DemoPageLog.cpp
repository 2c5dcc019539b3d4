/*
 * Logs the current page of the paged view in m_pageView whenever PageChanged is called.
 */
#include "app/demo/DemoPageLog.h"

#include "framework/ui/TLPageView.h"

#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"

#include <string>

namespace app {

void DemoPageLog::PageChanged() {
    // With no view to read from, the call logs nothing.
    if (const TLPageView* view = m_pageView.Get())
        engine::Log::Info("page " + std::to_string(view->currentPage()));
}

void DemoPageLog::Register() {
    engine::TypeBuilder<DemoPageLog>("DemoPageLog")
        .Field("m_pageView", &DemoPageLog::m_pageView)
        .Method("PageChanged", &DemoPageLog::PageChanged);
}

} // namespace app
