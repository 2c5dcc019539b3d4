#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/platform/Screen.h"

#include <cstdint>

namespace engine {
class RectTransform;
}

// Insets a rectangle stretched over a full-screen parent to the screen's safe area, again
// whenever the safe area or the screen size changes.
class TLLayoutSafeArea : public engine::Component {
public:
    void Awake() override;
    // Checked every frame, before layout.
    void Update() override;
    void change();

    engine::Ref<engine::RectTransform> m_RectTransform;
    std::int32_t lastwidth = 0;
    std::int32_t lastheight = 0;
    engine::ScreenRect safeArea{};

    static void Register();
};
