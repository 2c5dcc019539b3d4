#pragma once

#include "game/panels/GameUIChildView.h"

#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLButtonToggle.h"

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

// The settings panel's view: the volume with its sound on/off look, replay, title, help, and the
// hint for a rewarded video, and whether a long press outlines what can be tapped.
class SetUpPanel : public GameUIChildView {
public:
    engine::Ref<engine::RectTransform> Box;
    engine::Ref<engine::Button> RateBtn;
    engine::Ref<TLButtonToggle> SoundToggle;
    engine::Ref<engine::Slider> SoundSlider;
    engine::Ref<TLButtonScale> ReplayBtn;
    engine::Ref<TLButtonScale> HomeBtn;
    engine::Ref<TLButtonScale> HelpBtn;
    engine::Ref<TLButtonScale> AnswerBtn;
    // The long-press outlines of what can be tapped, on or off; the mark shows while on.
    engine::Ref<TLButtonScale> RevealBtn;
    engine::Ref<engine::GameObject> RevealMark;

    static void Register();
};
