#pragma once

#include "engine/core/Variant.h"

#include <cstdint>
#include <initializer_list>

namespace engine {
class FsmAction;
}

// What several level-script actions share: raising bus events, switching the scene's touches,
// and checking an item id against the item table before the bag is told about it.
class KHActionSupport {
public:
    static void Raise(const char* tag, std::initializer_list<engine::Variant> args = {});
    // The raycaster that lets taps reach scene objects, on the director's main camera; the UI keeps
    // its own. Nothing happens when there is no such camera or raycaster.
    static void SetSceneRaycasterEnabled(bool enabled);
    // True when the item table has the id. Otherwise warns once per `warned` flag, naming the action.
    static bool KnownItem(const engine::FsmAction& action, std::int32_t itemID, bool& warned);
};
