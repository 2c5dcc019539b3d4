/*
 * Registers the settings asset's fields under their serialized names and hooks in a check that
 * runs after loading. An unusable reference resolution is replaced with the default and logged, so
 * it does not stop the load.
 */
#include "framework/core/TLEngineConfig.h"

#include "engine/core/Log.h"
#include "engine/resources/LoadContext.h"
#include "engine/resources/TypeBuilder.h"

#include <cmath>
#include <fmt/format.h>

void TLEngineConfig::CheckLoaded(const engine::LoadContext& ctx) {
    const engine::Vec2 r = m_ReferenceResolution;
    // Infinity would pass the comparisons, hence the separate finite test. One bad axis, as in [0,
    // 1136], replaces both.
    if (std::isfinite(r.x) && std::isfinite(r.y) && r.x >= 1 && r.y >= 1) return;
    // Logged before the reset, so the message still shows the rejected values.
    engine::Log::Warning(
        fmt::format("{}: field 'm_ReferenceResolution': [{}, {}] is not a size in pixels; using "
                    "[{}, {}]",
                    ctx.File(), r.x, r.y, DefaultReferenceResolution.x, DefaultReferenceResolution.y));
    m_ReferenceResolution = DefaultReferenceResolution;
}

void TLEngineConfig::Register() {
    engine::TypeBuilder<TLEngineConfig>("TLEngineConfig")
        .Field("m_ReferenceResolution", &TLEngineConfig::m_ReferenceResolution)
        .Field("m_ScreenAdaptationEnum", &TLEngineConfig::m_ScreenAdaptationEnum)
        .Field("m_SceneEventSystem", &TLEngineConfig::m_SceneEventSystem)
        .Field("m_CameraFar", &TLEngineConfig::m_CameraFar)
        .Field("m_AssemblyName", &TLEngineConfig::m_AssemblyName)
        .Field("m_LaunchClassName", &TLEngineConfig::m_LaunchClassName)
        .Field("CameraPosZ", &TLEngineConfig::CameraPosZ)
        .AfterLoad(&TLEngineConfig::CheckLoaded);
}
