#pragma once

#include "framework/core/TLEventEntry.h"
#include "framework/core/TLSingleton.h"

#include <string>

// The rewarded-video flow behind the hint and answer buttons: a dialog when the player may not
// or cannot watch a video, otherwise the video, whose result reaches the handler once.
class AdsUtils : public TLSingleton<AdsUtils> {
public:
    // Calls `handler` once with ("RewardedVideoOverADS", {granted}) when the video ends; not at
    // all when a dialog says why no video plays. A second request before the result replaces
    // the waiting handler.
    void ShowRewardedVideo(TLEventHandler handler);

    // Forgets the texts and the waiting handler (a new run, or a changed system language).
    void Reset();

    bool HasWaitingHandler() const { return static_cast<bool>(m_Handler); }

private:
    friend class TLSingleton<AdsUtils>;
    AdsUtils() = default;

    void ChooseTexts();
    void ShowRefusal(const std::string& message);
    void onRewardedVideoOverADS(const std::string& tag, TLEventArgs args);

    bool m_IsInit = false;
    std::string m_NoPermission;
    std::string m_NoReady;
    std::string m_CloseBtn;
    TLEventHandler m_Handler;
};
