#pragma once

#include "framework/core/TLLaunchApp.h"

#include <cstdint>
#include <string>

// The game's launcher: the director creates it by the class name in its settings, once, before
// the first scene, and StartUp wires the escape game in a fixed order.
class Launch : public TLLaunchApp {
public:
    static constexpr const char* ClassName = "Launch";
    static constexpr const char* ItemAtlas = "SpriteAtlas/ItemAtlas";
    static constexpr const char* BackgroundMusic = "Music/S121bj000";

    // The key that decrypts the SDK configuration resources, from the "LaunchSettings" asset.
    static const std::string& Key();

    void StartUp() override;

    static void Register();

private:
    void _initUI();
    template <class TCtrl> void registerPanel(std::int32_t uiID);
    void _initKeyhole();
    void _initRes();
    void _initCfg();
    void _initChannel();
};
