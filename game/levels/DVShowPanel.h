#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// Lets a level's machine open a panel (the wardrobe) with an Invoke of its method Show.
class DVShowPanel : public engine::Component {
public:
    std::int32_t m_UIID = 0;

    void Show();

    static void Register();
};
