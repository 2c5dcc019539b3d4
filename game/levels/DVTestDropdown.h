#pragma once

#include "game/levels/DVWardrobeDropdown.h"

// The same tab-choosing dropdown under the name some scenes use.
class DVTestDropdown : public DVWardrobeDropdown {
public:
    static void Register();
};
