#pragma once

#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLUIBaseView.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// The close-up of a newly found item: a box that pops in with the item's picture and a button
// that puts the item into the bag. It lives under the HUD.
class BagItemPanel : public TLUIBaseView {
public:
    engine::Ref<engine::RectTransform> box;
    engine::Ref<engine::Image> itemImg;
    engine::Ref<TLButtonScale> okBtn;
    engine::Ref<engine::AudioClip> audioClip;

    // The first time it asks the HUD to take it ("KHUI_GameUI_AddChild"); later it only shows.
    void Show() override;

    static void Register();
};
