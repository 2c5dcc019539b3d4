#pragma once

#include "framework/core/TLLaunchApp.h"

namespace app {

// A launcher that only reports that it ran: it stands in until the game brings its own.
class BootLaunch : public TLLaunchApp {
public:
    static constexpr const char* StartUpMessage = "BootLaunch: start-up";
    void StartUp() override;
};

} // namespace app
