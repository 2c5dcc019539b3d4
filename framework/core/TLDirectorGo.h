#pragma once

#include "engine/core/Component.h"

class TLDirector;

// The director's per-frame host: hidden, survives scene loads, ticks the director late in
// every frame and forwards the application's pause and quit.
class TLDirectorGo : public engine::Component {
public:
    static constexpr const char* ObjectName = "TLDirectorGo";

    TLDirector* m_Director = nullptr; // the director outlives its host

    void LateUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
