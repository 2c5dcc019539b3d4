#include "game/launch/LaunchSettings.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TypeBuilder.h"

#include <memory>

LaunchSettings& LaunchSettings::SP() {
    if (auto* loaded = engine::Resources::Load<LaunchSettings>(ResourcePath)) return *loaded;
    // A file that is there but cannot be used has had its line from the loader.
    if (engine::Resources::Locate(ResourcePath, {".json"}).empty())
        engine::Log::Error(std::string(ResourcePath) +
                           ".json: missing; the SDK configuration resources cannot be decrypted");
    engine::Resources::Provide(ResourcePath, std::make_unique<LaunchSettings>());
    return *engine::Resources::Load<LaunchSettings>(ResourcePath);
}

void LaunchSettings::Register() {
    engine::TypeBuilder<LaunchSettings>("LaunchSettings").Field(KeyField, &LaunchSettings::m_Key);
}
