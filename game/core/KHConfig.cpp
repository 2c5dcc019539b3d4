#include "game/core/KHConfig.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"

#include <memory>

namespace {
KHConfig*& Loaded() {
    static KHConfig* loaded = nullptr; // owned by the resource cache
    return loaded;
}
} // namespace

KHConfig& KHConfig::SP() {
    KHConfig*& loaded = Loaded();
    if (!loaded) loaded = engine::Resources::Load<KHConfig>(ResourcePath);
    if (!loaded) {
        engine::Resources::Provide(ResourcePath, std::make_unique<KHConfig>());
        loaded = engine::Resources::Load<KHConfig>(ResourcePath);
    }
    return *loaded;
}

void KHConfig::Reset() { Loaded() = nullptr; }

void KHConfig::Register() {
    engine::TypeBuilder<KHConfig>("KHConfig")
        .Field("m_Type", &KHConfig::m_Type)
        .Field("m_OpenLevelNum", &KHConfig::m_OpenLevelNum)
        .Field("m_KHStageTransitionInterval", &KHConfig::m_KHStageTransitionInterval)
        .Field("m_AudioRootPath", &KHConfig::m_AudioRootPath);
}
