#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TLPageView;

namespace app {

// Tells the log which page a paged view turned to, so that input scripts can see flicks.
class DemoPageLog : public engine::Component {
public:
    engine::Ref<TLPageView> m_pageView;

    // For the view's page-change list: logs "page N" (counting from 0).
    void PageChanged();

    static void Register();
};

} // namespace app
