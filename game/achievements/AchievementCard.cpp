#include "game/achievements/AchievementCard.h"

#include "game/achievements/AchievementMgr.h"
#include "game/achievements/AchievementPicture.h"

#include "framework/audio/TLAudioManager.h"
#include "framework/core/TLEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/resources/TypeBuilder.h"
#include "engine/tween/Tweens.h"

void AchievementCard::Start() {
    if (TLEventManager::SP)
        TLEventManager::SP->AddEvent(
            AchievementMgr::WFAchievement,
            [this](const std::string& tag, TLEventArgs args) { JudgeAcgievement(tag, args); }, this);
    showPending();
}

// Listeners run newest first and the first card to take the record clears it, so one card
// shows a given achievement.
void AchievementCard::JudgeAcgievement(const std::string&, TLEventArgs) {
    showPending();
}

void AchievementCard::showPending() {
    const auto record = AchievementMgr::SP().GetAchievementVo();
    if (!record) return;
    engine::Log::Info("AchievementCard shows achievement " + std::to_string(record->ID));
    AchievementPicture::Check(*record);
    ChangeImg(record->Path);
    PlayTween();
}

// The override keeps the card's own picture underneath.
void AchievementCard::ChangeImg(const std::string& path) {
    engine::Image* image = m_Img.Get();
    if (!image) return;
    image->overrideSprite = engine::Ref<engine::Sprite>(AchievementPicture::Find(path));
    image->SetVerticesDirty();
}

// Both slides start now; the second waits out the first and the pause, and starts from wherever
// the first left the card.
void AchievementCard::PlayTween() {
    engine::Tweens* tweens = engine::Tweens::Current();
    if (!tweens) return;
    engine::Transform& card = transform();
    tweens->MoveX(card, kSlide, kSlideSeconds, {.delay = kInDelay, .ease = engine::Ease::OutQuart});
    tweens->MoveX(card, 0, kSlideSeconds, {.delay = kOutDelay, .ease = engine::Ease::OutQuart});
    if (m_Audio && TLAudioManager::SP) TLAudioManager::SP->PlaySound(m_Audio, false);
}

void AchievementCard::Register() {
    engine::TypeBuilder<AchievementCard>("AchievementCard")
        .Field("m_Img", &AchievementCard::m_Img)
        .Field("m_Audio", &AchievementCard::m_Audio);
}
