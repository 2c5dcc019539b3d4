#pragma once

#include "framework/core/TLEventManager.h"

#include "engine/core/Variant.h"

#include <array>
#include <string_view>
#include <utility>

// Raises `tag` on the director's event bus with the arguments boxed in order; nothing happens
// before the director has booted.
template <class... Args> void RaiseEvent(std::string_view tag, Args&&... args) {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, sizeof...(Args)> boxed{engine::Variant(std::forward<Args>(args))...};
    TLEventManager::SP->ExecuteEvent(tag, boxed);
}
