#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Shows one of the two documents away from the title's panel (bound to buttons in the scene).
class YhxyCtrlCom : public engine::Component {
public:
    engine::Ref<engine::GameObject> yhyx_root; // the user-agreement page
    engine::Ref<engine::GameObject> yszc_root; // the privacy-policy page

    // Shows this object with exactly one page: the user agreement when `isYhxy`.
    void ShowYhxy(bool isYhxy);
    void HideFunc();

    static void Register();
};
