#pragma once

#include "game/panels/GuidePanel.h"

#include "framework/ui/TLUICtrlTemplate.h"

// The guide panel: shown the first time a level is played and from the settings' help button.
class GuidePanelCtrl : public TLUICtrlTemplate<GuidePanel> {
public:
    using TLUICtrlTemplate::TLUICtrlTemplate;
};
