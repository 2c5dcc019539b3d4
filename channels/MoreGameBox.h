#pragma once

#include "engine/core/Component.h"

#include <string>

// Buttons of the authored scenes call ClickRate with the address to open (the store page).
class MoreGameBox : public engine::Component {
public:
    void ClickRate(const std::string& url);

    static void Register();
};
