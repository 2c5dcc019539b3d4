#pragma once

#include "framework/core/ScreenAdaptationEnum.h"

#include "engine/core/Math.h"
#include "engine/resources/SettingsAsset.h"

namespace engine {
class LoadContext;
}

#include <string>

// The framework's settings asset, loaded by the director from "TLEngineConfig".
class TLEngineConfig : public engine::SettingsAsset {
public:
    static constexpr const char* TLEngineConfigFileName = "TLEngineConfig";
    static constexpr const char* TLUICanavsSortingLayer = "TLUILayer";

    static constexpr engine::Vec2 DefaultReferenceResolution{640, 1136};

    engine::Vec2 m_ReferenceResolution = DefaultReferenceResolution;
    ScreenAdaptationEnum m_ScreenAdaptationEnum = ScreenAdaptationEnum::FixHeight;
    bool m_SceneEventSystem = true;
    float m_CameraFar = 1000;
    std::string m_AssemblyName;
    std::string m_LaunchClassName;
    float CameraPosZ = -10;

    engine::Vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    ScreenAdaptationEnum GetScreenAdaptationEnum() const { return m_ScreenAdaptationEnum; }
    bool SceneEventSystem() const { return m_SceneEventSystem; }
    float CameraFar() const { return m_CameraFar; }
    const std::string& AssemblyName() const { return m_AssemblyName; }
    const std::string& LaunchClassName() const { return m_LaunchClassName; }
    void SetAssemblyName(std::string name) { m_AssemblyName = std::move(name); }
    void SetLaunchClassName(std::string name) { m_LaunchClassName = std::move(name); }

    static void Register();

private:
    // A reference resolution below one pixel would make the camera's view nearly nothing wide,
    // and the renderer would ask for terabytes to draw a sprite through it.
    void CheckLoaded(const engine::LoadContext& ctx);
};
