#pragma once

// Base of the game's launcher: the director creates it by name at boot and calls StartUp once.
class TLLaunchApp {
public:
    TLLaunchApp() = default;
    virtual ~TLLaunchApp() = default;
    virtual void StartUp() = 0;
};
