#pragma once

#include "framework/ui/TLUIBaseView.h"

// The guide panel's view: a static help page whose content and way of closing (a button bound to
// CloseView) come from its template.
class GuidePanel : public TLUIBaseView {
public:
    static void Register();
};
