#pragma once

#include "framework/ui/TLUIBaseView.h"

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"

#include <string>

// The bag's view, part of the HUD's template: a horizontal scroll view whose content holds one
// item view per kind of item, made from BagItemPrefab.
class BagPanel : public TLUIBaseView {
public:
    // Resource path of the item views' template.
    std::string BagItemPrefab = "Templates/BagItem";
    engine::Ref<engine::ScrollRect> ScrollView;

    // Where item views go: the scroll view's content; null when the template lacks it.
    engine::GameObject* ItemParent() const;
    // Runs `then` one frame from now, unless this view goes or is switched off first. While a
    // wait is under way another request joins it: false, and `then` runs only once.
    bool AfterOneFrame(engine::Delegate<void()> then);
    bool IsWaiting() const { return m_waiting; }

    // Widens the content to hold every shown item, so that the bag scrolls to the last one.
    void LateUpdate() override;
    // A switched-off view drops its wait with its routines.
    void OnDisable() override { m_waiting = false; }

    static void Register();

private:
    engine::Routine waitOneFrame(engine::Delegate<void()> then);

    bool m_waiting = false;
};
