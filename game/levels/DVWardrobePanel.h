#pragma once

#include "game/levels/DVWDropsPanel.h"

#include "framework/ui/TLUIBaseView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"

// The wardrobe panel's view: a dropdown that chooses which tab shows, and an OK button.
class DVWardrobePanel : public TLUIBaseView {
public:
    engine::Ref<engine::Image> BG;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Dropdown> dropdown;
    engine::Ref<DVWDropsPanel> panel;
    engine::Ref<engine::AudioClip> audioClip;

    static void Register();
};
