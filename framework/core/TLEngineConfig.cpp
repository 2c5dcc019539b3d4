#include "framework/core/TLEngineConfig.h"

#include "engine/resources/TypeBuilder.h"

void TLEngineConfig::Register() {
    engine::TypeBuilder<TLEngineConfig>("TLEngineConfig")
        .Field("m_ReferenceResolution", &TLEngineConfig::m_ReferenceResolution)
        .Field("m_ScreenAdaptationEnum", &TLEngineConfig::m_ScreenAdaptationEnum)
        .Field("m_SceneEventSystem", &TLEngineConfig::m_SceneEventSystem)
        .Field("m_CameraFar", &TLEngineConfig::m_CameraFar)
        .Field("m_AssemblyName", &TLEngineConfig::m_AssemblyName)
        .Field("m_LaunchClassName", &TLEngineConfig::m_LaunchClassName)
        .Field("CameraPosZ", &TLEngineConfig::CameraPosZ);
}
