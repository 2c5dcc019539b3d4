/*
 * Finds or adds an object's audio control and stores it in the caller's handle, so later calls
 * skip the component lookup.
 */
#include "game/actions/KHAudioCtrlOf.h"

#include "framework/audio/KHAudioCtrl.h"

#include "engine/core/GameObject.h"

KHAudioCtrl& KHAudioCtrlOf::Take(engine::GameObject& go, engine::Ref<KHAudioCtrl>& remembered) {
    if (!remembered) {
        KHAudioCtrl* ctrl = go.GetComponent<KHAudioCtrl>();
        if (!ctrl) ctrl = go.AddComponent<KHAudioCtrl>();
        remembered = engine::Ref<KHAudioCtrl>(ctrl);
    }
    return *remembered;
}
