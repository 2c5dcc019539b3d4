#include "game/core/KHConfig.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"

#include <memory>

namespace {
// Held, so that a cache clear or a new content root leaves it readable until Reset.
std::shared_ptr<KHConfig>& Loaded() {
    static std::shared_ptr<KHConfig> loaded;
    return loaded;
}
} // namespace

KHConfig& KHConfig::SP() {
    std::shared_ptr<KHConfig>& loaded = Loaded();
    if (!loaded) loaded = engine::Resources::Hold<KHConfig>(ResourcePath);
    if (!loaded) {
        // A file that is there but cannot be used has had its line from the loader.
        if (engine::Resources::Locate(ResourcePath, {".json"}).empty())
            engine::Log::Warning(std::string(ResourcePath) +
                                 ".json: missing; the game's default settings are used");
        engine::Resources::Provide(ResourcePath, std::make_unique<KHConfig>());
        loaded = engine::Resources::Hold<KHConfig>(ResourcePath);
    }
    return *loaded;
}

void KHConfig::Reset() {
    Loaded().reset();
}

void KHConfig::Register() {
    engine::TypeBuilder<KHConfig>("KHConfig")
        .Field("m_Type", &KHConfig::m_Type)
        .Field("m_OpenLevelNum", &KHConfig::m_OpenLevelNum)
        .Field("m_KHStageTransitionInterval", &KHConfig::m_KHStageTransitionInterval)
        .Field("m_AudioRootPath", &KHConfig::m_AudioRootPath);
}
