#include "framework/FrameworkTypes.h"

#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioSource.h"
#include "framework/core/TLDirectorGo.h"
#include "framework/core/TLEngineConfig.h"

#include "engine/resources/TypeBuilder.h"

void RegisterFrameworkTypes() {
    TLEngineConfig::Register();
    engine::TypeBuilder<TLDirectorGo>("TLDirectorGo");
    TLAudioSource::Register();
    KHAudioCtrl::Register();
}
