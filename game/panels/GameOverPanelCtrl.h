#pragma once

#include "game/core/DVInstance.h"
#include "game/core/LevelToInt.h"
#include "game/level/LevelManager.h"

#include "sdk/KHADSManager.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLDirector.h"
#include "framework/core/TLEventManager.h"
#include "framework/ui/TLButtonScale.h"
#include "framework/ui/TLUICtrlTemplate.h"
#include "framework/ui/TLUIEvent.h"

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <array>
#include <cstdint>

// What the win and lose panels' controllers share: the showing (picture, advertisements, sound),
// Home and Replay, and the close at the end of the frame of the button that leaves the level.
template <class TView> class GameOverPanelCtrl : public TLUICtrlTemplate<TView> {
    using Base = TLUICtrlTemplate<TView>;

public:
    using Base::Base;

    void onClickHome() {
        rememberLevelPage();
        LevelManager::SP().BackLevelScene();
        closeAtEndOfFrame();
    }

    void onClickReset() {
        LevelManager::SP().ResetLevel();
        closeAtEndOfFrame();
    }

    // The level selection then opens on the page that follows the level just played.
    static void rememberLevelPage() {
        if (const auto level = LevelManager::SP().CurLevelVo())
            DVInstance::SP().m_count = DVInstance::SP().XGLevelToCount(LevelToInt::onLevelToInt(level->ID));
    }

    // Puts the rectangle advertisement into the reserved box.
    void showRectAds() {
        TView* view = this->View();
        engine::RectTransform* box = view ? view->AdsBox.Get() : nullptr;
        if (!box) return;
        // A view shown this frame has not been laid out yet.
        box->SyncWithAncestors();
        const engine::Vec3 at = box->Position();
        KHADSManager::ShowBanner(KHADSManager::RectAdsID, {at.x, at.y},
                                 TLDirector::SP ? TLDirector::SP->MainCamera() : nullptr);
    }

protected:
    void addWayOutListeners(TView& view) {
        if (TLButtonScale* home = view.HomeBtn.Get())
            home->onClick.AddListener(engine::Delegate<void()>::Bind<&GameOverPanelCtrl::onClickHome>(this));
        if (TLButtonScale* reset = view.ResetBtn.Get())
            reset->onClick.AddListener(
                engine::Delegate<void()>::Bind<&GameOverPanelCtrl::onClickReset>(this));
    }

    void showed() override {
        Base::showed();
        if (TView* view = this->View()) showPicture(*view);
        KHADSManager::HideBanner(KHADSManager::BannerAdsID);
        showRectAds();
        TView* view = this->View();
        if (view && view->audioClip && TLAudioManager::SP)
            TLAudioManager::SP->PlaySound(view->audioClip, false);
        // A later showing without a new picture shows none.
        this->SetUserData(engine::Variant());
    }

    // The panel's view sits on the persistent canvas and would survive the scene change; it goes
    // once the frame of the button is over, from the director's host, which outlives the level.
    void closeAtEndOfFrame() {
        if (TLDirector::SP)
            TLDirector::SP->StartRoutine(destroyAtEndOfFrame(this->UIVo().UIID), "GameOverPanelClose");
    }

private:
    // Only a sprite is a picture: anything else handed over leaves the image off rather than drawn
    // as a blank block.
    void showPicture(TView& view) {
        engine::Image* image = view.TagImg.Get();
        if (!image) return;
        auto sprite = this->UserData().AsObject().template As<engine::Sprite>();
        image->SetEnabled(static_cast<bool>(sprite));
        if (sprite) image->sprite = sprite;
    }

    static engine::Routine destroyAtEndOfFrame(std::int32_t uiID) {
        co_await engine::Wait::EndOfFrame();
        if (!TLEventManager::SP) co_return;
        const std::array<engine::Variant, 1> args{engine::Variant(uiID)};
        TLEventManager::SP->ExecuteEvent(TLUIEvent::UIDestory, args);
    }
};
