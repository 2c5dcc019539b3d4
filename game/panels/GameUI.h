#pragma once

#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLUIBaseView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

// The view of the HUD: the hint and menu buttons, the box with the two stage arrows, and the lit
// look of the hint button. Its template also carries the bag and the level number.
class GameUI : public TLUIBaseView {
public:
    engine::Ref<TLButtonScale> TipBtn;
    engine::Ref<TLButtonScale> MenuBtn;
    engine::Ref<engine::GameObject> StageBtnBox;
    engine::Ref<TLButtonScale> PreStageBtn;
    engine::Ref<TLButtonScale> NextStageBtn;
    engine::Ref<engine::Sprite> TipLight;

    static void Register();
};
