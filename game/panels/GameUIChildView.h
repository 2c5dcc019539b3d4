#pragma once

#include "framework/ui/TLUIBaseView.h"

// The view of a panel that lives inside the HUD (settings, hint, answer): on its first showing
// it asks to be adopted by the HUD (or by a lose panel), as the last child, drawn above the rest.
class GameUIChildView : public TLUIBaseView {
public:
    void Show() override;

    static void Register();
};
