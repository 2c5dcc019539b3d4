/*
 * Runs the close-up of one item. created wires the button and warns about missing parts; showed
 * plays the sound, sets the picture and starts the pop-in. Confirm then tells the bag to take the
 * item in, and hides the panel. The item must be set as user data before the panel is shown.
 */
#include "game/inventory/BagItemPanelCtrl.h"

#include "game/core/KHAtlasManager.h"
#include "game/core/KHEvent.h"
#include "game/core/KHUIConfig.h"
#include "game/core/RaiseEvent.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

std::shared_ptr<const BagItemVo> BagItemPanelCtrl::otherData() const {
    return UserData().AsRecord<BagItemVo>();
}

void BagItemPanelCtrl::Confirm() {
    // The event carries no item: the bag takes the head of its own queue. It waits a frame before
    // opening the next close-up, which leaves room for the hide below.
    RaiseEvent(KHEvent::BagAddItem);
    RaiseEvent(TLUIEvent::UIHide, KHUIConfig::BagItemPanel);
}

void BagItemPanelCtrl::created() {
    BagItemPanel& view = *m_view.Get();
    const std::string where = m_uivo.Url + ": the close-up's view has no '";
    if (TLButtonScale* ok = view.okBtn.Get())
        ok->onClick.AddListener(engine::Delegate<void()>::Bind<&BagItemPanelCtrl::Confirm>(this));
    else
        engine::Log::Warning(where + "okBtn'; items go into the bag without waiting for the player");
    if (!view.itemImg) engine::Log::Warning(where + "itemImg'; the item is not shown");
    if (!view.box) engine::Log::Warning(where + "box'; it opens without popping in");
}

void BagItemPanelCtrl::showed() {
    BagItemPanel& view = *m_view.Get();
    if (view.audioClip && TLAudioManager::SP) TLAudioManager::SP->PlaySound(view.audioClip, false);
    const auto record = otherData();
    if (engine::Image* image = view.itemImg.Get(); image && record)
        image->sprite = engine::Ref<engine::Sprite>(KHAtlasManager::SP().GetSprite(record->IconUrl));
    popIn(view);
    // Clears the item once it has been read, so that a later show without new data does not bring
    // up the old picture.
    SetUserData(engine::Variant());
    // A close-up nobody can confirm would hold the queue up for the rest of the level.
    if (!view.okBtn) Confirm();
}

void BagItemPanelCtrl::popIn(BagItemPanel& view) const {
    engine::RectTransform* box = view.box.Get();
    if (!box) return;
    engine::Tweens* tweens = engine::Tweens::Current();
    // With nothing to animate the box, it goes straight to full size.
    if (!tweens) {
        box->localScale = {1, 1, 1};
        return;
    }
    // A close-up reopened mid pop-in starts again from nothing.
    tweens->Kill(engine::TweenFilter::Of(*box));
    box->localScale = {0, 0, 0};
    // OutBack runs a little past full size before it settles at 1.
    tweens->Scale(*box, {1, 1, 1}, 0.3f, {.ease = engine::Ease::OutBack});
}
