#pragma once

#include "engine/core/Variant.h"
#include "framework/core/TLOwner.h"

#include <functional>
#include <span>
#include <string>

// Positional arguments of an event; a view, so a raise never copies them.
using TLEventArgs = std::span<const engine::Variant>;
using TLEventHandler = std::function<void(const std::string& tag, TLEventArgs args)>;

// One registration on the event bus: a listener for one tag under one owner.
class TLEventEntry {
public:
    void Init(std::string Tag, TLOwner Target, TLEventHandler Handler);
    void Execute(TLEventArgs args) const {
        if (func) func(tag, args);
    }
    void Destory();

    std::string tag;
    TLOwner target;
    TLEventHandler func;
    // True while the registration waits for the removal pass.
    bool isDirty = false;
};
