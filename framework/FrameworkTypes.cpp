#include "framework/FrameworkTypes.h"

#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioSource.h"
#include "framework/core/TLDirectorGo.h"
#include "framework/core/TLEngineConfig.h"
#include "framework/ui/TLCanvasMatch.h"
#include "framework/ui/TLLayoutSafeArea.h"
#include "framework/ui/TLUIBaseView.h"
#include "framework/ui/TLUICanvas.h"
#include "framework/ui/TLUILink.h"

#include "engine/resources/TypeBuilder.h"

void RegisterFrameworkTypes() {
    TLEngineConfig::Register();
    engine::TypeBuilder<TLDirectorGo>("TLDirectorGo");
    TLAudioSource::Register();
    KHAudioCtrl::Register();
    TLUIBaseView::Register();
    TLUICanvas::Register();
    TLUILink::Register();
    TLCanvasMatch::Register();
    TLLayoutSafeArea::Register();
}
