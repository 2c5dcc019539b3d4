#pragma once

#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLUIBaseView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// What the win and lose panels' views share: the ways out, the box reserved for the rectangle
// advertisement, the picture handed over by the level, and the sound played on showing.
class GameOverPanel : public TLUIBaseView {
public:
    engine::Ref<TLButtonScale> HomeBtn;
    engine::Ref<TLButtonScale> ResetBtn;
    engine::Ref<engine::RectTransform> AdsBox;
    engine::Ref<engine::Image> TagImg;
    engine::Ref<engine::AudioClip> audioClip;

    static void Register();
};
