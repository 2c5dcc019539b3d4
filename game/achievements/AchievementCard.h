#pragma once

#include "framework/core/TLEventEntry.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

#include <string>

// The pop-up card that announces a newly unlocked achievement: it slides in from its rest
// position at the screen's edge, stays about a second and slides back. A card shows what is
// pending when it starts, and again on each "WFAchievement".
class AchievementCard : public engine::Component {
public:
    static constexpr float kSlide = -200;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kInDelay = 0.05f;
    static constexpr float kOutDelay = 1.5f;

    engine::Ref<engine::Image> m_Img;
    // Played as the card slides in; optional.
    engine::Ref<engine::AudioClip> m_Audio;

    void Start() override;
    void JudgeAcgievement(const std::string& tag, TLEventArgs args);
    void ChangeImg(const std::string& path);
    void PlayTween();

    static void Register();

private:
    void showPending();
};
