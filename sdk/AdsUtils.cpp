/*
 * Runs a rewarded video request from check to result. ShowRewardedVideo asks for permission, then
 * readiness, and shows a dialog if either is missing; otherwise it keeps the handler, listens on
 * the event bus and starts the video. onRewardedVideoOverADS ends the listening and passes the
 * result on.
 */
#include "sdk/AdsUtils.h"

#include "sdk/KHADSManager.h"
#include "sdk/TLDialogManager.h"

#include "framework/core/KHHelpUtils.h"
#include "framework/core/TLEventManager.h"

#include "engine/core/Log.h"

#include <array>
#include <utility>

void AdsUtils::ChooseTexts() {
    if (m_IsInit) return;
    m_IsInit = true;
    // Just an exact "zh-cn" selects the Chinese texts; "zh-tw" gets the English ones.
    const bool chinese = KHHelpUtils::SystemLanguage() == "zh-cn";
    m_NoPermission = chinese ? "没有权限，无法获得广告!" : "No Permission!";
    m_NoReady = chinese ? "视频广告未填充!" : "No RewardedVideo!";
    m_CloseBtn = chinese ? "关闭" : "close";
}

void AdsUtils::Reset() {
    m_IsInit = false;
    m_Handler = nullptr;
    // Without this a late result would still reach this object.
    if (TLEventManager::SP) TLEventManager::SP->RemoveEvent(KHADSManager::RewardedVideoOver_ADS, this);
}

void AdsUtils::ShowRefusal(const std::string& message) {
    if (TLDialogManager* dialogs = TLDialogManager::SP())
        dialogs->ShowDialogClose("", message, m_CloseBtn, {});
    else
        engine::Log::Warning("No dialog can be shown without a running world: " + message);
}

void AdsUtils::ShowRewardedVideo(TLEventHandler handler) {
    ChooseTexts();
    if (!KHADSManager::AdsIsPermission(KHADSManager::RewardedvideoAdsID)) {
        ShowRefusal(m_NoPermission);
        return;
    }
    if (!KHADSManager::AdsIsReady(KHADSManager::RewardedvideoAdsID)) {
        ShowRefusal(m_NoReady);
        return;
    }
    m_Handler = std::move(handler);
    // The listener must be in place before the video starts, since a back end may raise the result
    // inside that call, as AdsDebug does.
    if (TLEventManager::SP)
        TLEventManager::SP->AddEvent(
            KHADSManager::RewardedVideoOver_ADS,
            [this](const std::string& tag, TLEventArgs args) { onRewardedVideoOverADS(tag, args); }, this);
    else
        engine::Log::Warning("No event bus: the rewarded video's result cannot arrive");
    KHADSManager::ShowRewardedVideo();
}

void AdsUtils::onRewardedVideoOverADS(const std::string& tag, TLEventArgs args) {
    if (TLEventManager::SP) TLEventManager::SP->RemoveEvent(KHADSManager::RewardedVideoOver_ADS, this);
    // Taken out before the call, so that a handler which asks for the next video keeps it.
    TLEventHandler handler = std::exchange(m_Handler, nullptr);
    // Empty when no request is waiting, as when a second result follows one already delivered.
    if (!handler) return;
    // A result without its argument grants nothing.
    const std::array<engine::Variant, 1> result{args.empty() ? engine::Variant(false) : args[0]};
    handler(tag, result);
}
