/*
 * Copies the director's scaling choice into the canvas scaler of the same object, once, at Start.
 * The director must already exist and hold its engine config; otherwise a warning is logged and
 * the scaler keeps its own settings.
 */
#include "framework/ui/TLCanvasMatch.h"

#include "framework/core/TLDirector.h"
#include "framework/core/TLEngineConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/ui/CanvasScaler.h"

void TLCanvasMatch::Start() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    if (!scaler) {
        engine::Log::Warning("TLCanvasMatch on '" + gameObject().Name() + "' finds no canvas scaler");
        return;
    }
    const TLDirector* director = TLDirector::SP;
    // The director can exist before its config does, so both are tested.
    if (!director || !director->EngineConfig()) {
        engine::Log::Warning("TLCanvasMatch on '" + gameObject().Name() +
                             "' runs before the director booted");
        return;
    }
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::ScreenMatchMode::MatchWidthOrHeight;
    scaler->referenceResolution = director->EngineConfig()->ReferenceResolution();
    scaler->matchWidthOrHeight = director->MatchWidthOrHeight();
    // Comes last, so that it works from the complete set of values.
    scaler->Apply();
}

void TLCanvasMatch::Register() {
    engine::TypeBuilder<TLCanvasMatch>("TLCanvasMatch");
}
