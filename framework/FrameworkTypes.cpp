/*
 * Gathers the registration of the framework's component types in one function, so that a single
 * call makes them known to the engine's type system. Each type describes itself in its own static
 * Register, and this list only decides which ones take part. A new type with a Register of its own
 * has to be added here as well, or this function will not register it.
 */
#include "framework/FrameworkTypes.h"

#include "framework/audio/KHAudioCtrl.h"
#include "framework/audio/TLAudioSource.h"
#include "framework/core/TLDirectorGo.h"
#include "framework/core/TLEngineConfig.h"
#include "framework/drag/DragComponent.h"
#include "framework/drag/DragEntryComponent.h"
#include "framework/drag/DropComponent.h"
#include "framework/drag/ScrollRectDragComponent.h"
#include "framework/drag/UIDragEntry.h"
#include "framework/effects/TLBloomComponent.h"
#include "framework/effects/TLSpriteRendererOffsetUV.h"
#include "framework/effects/TLVignetteComponent.h"
#include "framework/input/TL2DRaycaster.h"
#include "framework/input/TLInputModule.h"
#include "framework/ui/PageView.h"
#include "framework/ui/ScrollRectSwipe.h"
#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLButtonToggle.h"
#include "framework/ui/TLCanvasMatch.h"
#include "framework/ui/TLEventTriggerListener.h"
#include "framework/ui/TLImageGray.h"
#include "framework/ui/TLLayoutSafeArea.h"
#include "framework/ui/TLPageIndicator.h"
#include "framework/ui/TLPageView.h"
#include "framework/ui/TLUIBaseView.h"
#include "framework/ui/TLUICanvas.h"
#include "framework/ui/TLUIFlippable.h"
#include "framework/ui/TLUILink.h"
#include "framework/ui/UboButtonScale.h"

#include "engine/resources/TypeBuilder.h"

// The calls are written out instead of relying on static initialisers in each type's source. When
// the framework is linked as a static library, the linker may drop an object file that nothing
// refers to, and its initialisers with it; a direct call keeps it in.
void RegisterFrameworkTypes() {
    TLEngineConfig::Register();
    // This type has no Register call here: building the TypeBuilder with its name is the whole
    // registration, with no methods bound.
    engine::TypeBuilder<TLDirectorGo>("TLDirectorGo");
    TLInputModule::Register();
    TL2DRaycaster::Register();
    TLAudioSource::Register();
    KHAudioCtrl::Register();
    TLUIBaseView::Register();
    TLUICanvas::Register();
    TLUILink::Register();
    TLCanvasMatch::Register();
    TLLayoutSafeArea::Register();
    TLButtonScale::Register();
    UboButtonScale::Register();
    TLButtonToggle::Register();
    TLEventTriggerListener::Register();
    TLImageGray::Register();
    DragComponent::Register();
    ScrollRectDragComponent::Register();
    ScrollRectSwipe::Register();
    DragEntryComponent::Register();
    UIDragEntry::Register();
    DropComponent::Register();
    TLPageView::Register();
    TLPageIndicator::Register();
    TLUIFlippable::Register();
    PageView::Register();
    TLVignetteComponent::Register();
    TLBloomComponent::Register();
    TLSpriteRendererOffsetUV::Register();
}
