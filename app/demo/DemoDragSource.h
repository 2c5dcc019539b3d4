#pragma once

#include "framework/drag/IDrag.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <string>

namespace app {

// A draggable thing of the input fixture: each drag builds a view from a template and carries
// the source's name as its payload.
class DemoDragSource : public engine::Component, public IDrag {
public:
    std::string m_viewTemplate;                   // resource path of the dragged view's template
    engine::Ref<engine::GameObject> m_viewParent; // a UI rectangle the view moves in

    // The fixture's stand-in launcher starts no drag manager, so its first source does.
    void Start() override;
    std::shared_ptr<DragDataInfo> StartDrag() override;

    static void Register();
};

} // namespace app
