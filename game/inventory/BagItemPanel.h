#pragma once

#include "game/panels/GameUIChildView.h"

#include "framework/ui/TLButtonScale.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The close-up of a newly found item: a box that pops in with the item's picture and a button
// that puts the item into the bag. It lives under the HUD.
class BagItemPanel : public GameUIChildView {
public:
    engine::Ref<engine::RectTransform> box;
    engine::Ref<engine::Image> itemImg;
    engine::Ref<TLButtonScale> okBtn;
    engine::Ref<engine::AudioClip> audioClip;

    static void Register();
};
