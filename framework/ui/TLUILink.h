#pragma once

#include "engine/core/Component.h"

#include <cstdint>

// Hands the view it sits on, part of another panel's template, to the controller of its UI id
// when that template is instantiated.
class TLUILink : public engine::Component {
public:
    std::int32_t UIID = 0;

    void Awake() override;

    static void Register();
};
