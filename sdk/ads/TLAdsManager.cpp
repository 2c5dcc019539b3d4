/*
 * Owns the ad units by ID and stands between the game, which calls them directly, and the native
 * SDK, whose reports go through Loom to the main thread. Init registers this object as listener,
 * then creates, loads and stores the units. From then on, both directions find a unit through
 * Find, and an unknown ID does nothing or gives Null or false. The remove-ads event empties the
 * map of all but rewarded videos and bars the others from a later Init.
 */
#include "sdk/ads/TLAdsManager.h"

#include "sdk/ads/Loom.h"
#include "sdk/ads/TLRewardedvideoUnit.h"
#include "sdk/plugin/TLPluginSDKMgr.h"
#include "sdk/plugin/TLPluginSDKUtils.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/Log.h"

TLAdsManager::TLAdsManager() {
    Subscribe();
}

// The event bus is made at each boot: the subscription is renewed where a run begins.
void TLAdsManager::Subscribe() {
    if (!TLEventManager::SP) return;
    TLEventManager::SP->AddEvent(
        RemoveADS, [this](const std::string& tag, TLEventArgs args) { _onRemoveADS(tag, args); }, this);
}

// Clears the units and the remove-ads mark for a new run. The listener is reset only if it is this
// manager, so one set by other code stays.
void TLAdsManager::Restart() {
    m_ADSUnits.clear();
    m_removeAds = false;
    if (TLPluginSDKMgr::ADSListener() == this) TLPluginSDKMgr::SetADSListener(nullptr);
    Subscribe();
}

void TLAdsManager::Init(const Units& list, const std::string& adsConfig, float scaleFactor) {
    Subscribe();
    TLPluginSDKMgr::InitADS(adsConfig, scaleFactor);
    // Set before any unit loads, so that a report raised during Load has a receiver. Its action
    // waits for Loom's Update, by which time the unit is in the map.
    TLPluginSDKMgr::SetADSListener(this);
    Loom::Initialize();
    for (const auto& unit : list) {
        // After ads are removed only rewarded videos are taken, since the player asks for those.
        if (!unit || (!unit->IsRewardedVideoAds() && m_removeAds)) continue;
        // The first unit with an ID wins. The refused one is neither created nor loaded.
        if (m_ADSUnits.contains(unit->AdsID())) {
            engine::Log::Error("TLAdsManager: a second ad unit \"" + unit->AdsID() + "\" was refused");
            continue;
        }
        unit->Create();
        unit->Load();
        m_ADSUnits.emplace(unit->AdsID(), unit);
    }
}

std::shared_ptr<TLAdsUnit> TLAdsManager::Find(const std::string& adsID) const {
    auto found = m_ADSUnits.find(adsID);
    return found == m_ADSUnits.end() ? nullptr : found->second;
}

TLAdsCode TLAdsManager::ShowAds(const std::string& adsID) {
    auto unit = Find(adsID);
    return unit ? unit->ShowAds() : TLAdsCode::Null;
}

TLAdsCode TLAdsManager::ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera) {
    auto unit = Find(adsID);
    if (!unit) return TLAdsCode::Null;
    const TLBannerPosition at = TLPluginSDKUtils::GetCustomBannerPosition(pos, camera);
    // The unit is shown first and then moved. The move is made whatever code the show returned,
    // and the caller gets the show's code.
    const TLAdsCode code = unit->ShowAds();
    unit->ForceUpdatePosition(at.x, at.y);
    return code;
}

void TLAdsManager::HideAds(const std::string& adsID) {
    if (auto unit = Find(adsID)) unit->HideAds();
}

void TLAdsManager::ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) {
    if (auto unit = Find(adsID)) unit->ForceUpdatePosition(x, y);
}

bool TLAdsManager::IsShow(const std::string& adsID) {
    auto unit = Find(adsID);
    return unit && unit->IsShow();
}

bool TLAdsManager::AdsIsReady(const std::string& adsID) {
    auto unit = Find(adsID);
    return unit && unit->AdsIsReady();
}

bool TLAdsManager::AdsIsPermission(const std::string& adsID) {
    auto unit = Find(adsID);
    return unit && unit->IsPermission();
}

// Runs the handler later, on the main thread. The ID and text are captured by value because the
// SDK's strings may be gone by then. The unit is looked up when the action runs, not when it is
// queued, so a report for a unit removed in between is ignored. The handlers are captureless
// lambdas, as a plain function pointer requires.
void TLAdsManager::OnMainThread(const std::string& adsID, void (*handler)(TLAdsUnit&, const std::string&),
                                const std::string& text) {
    Loom::QueueOnMainThread([this, adsID, handler, text] {
        if (auto unit = Find(adsID)) handler(*unit, text);
    });
}

void TLAdsManager::onAdLoaded(const std::string& adsID) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdLoaded(); });
}

// The SDK's error text is dropped; the unit learns only that loading failed.
void TLAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdFailedToLoad(); });
}

void TLAdsManager::onAdStarted(const std::string& adsID) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdStarted(); });
}

void TLAdsManager::onAdOpened(const std::string& adsID) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdOpened(); });
}

void TLAdsManager::onAdClosed(const std::string& adsID) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdClosed(); });
}

void TLAdsManager::onAdLeftApplication(const std::string& adsID) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdLeftApplication(); });
}

// The reward's type travels as the text argument; its amount is not passed on.
void TLAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
    OnMainThread(
        adsID, [](TLAdsUnit& unit, const std::string& rewardType) { unit.onAdRewarded(rewardType); }, type);
}

void TLAdsManager::onAdCompleted(const std::string& adsID) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdCompleted(); });
}

void TLAdsManager::onAdClicked(const std::string& adsID) {
    OnMainThread(adsID, [](TLAdsUnit& unit, const std::string&) { unit.onAdClicked(); });
}

// The mark is set first and outlives the units, so a later Init honours it too. Each unit is
// destroyed before its entry goes, and erase returns the next entry, which keeps the loop valid
// while the map shrinks.
void TLAdsManager::_onRemoveADS(const std::string&, TLEventArgs) {
    m_removeAds = true;
    for (auto it = m_ADSUnits.begin(); it != m_ADSUnits.end();) {
        if (dynamic_cast<TLRewardedvideoUnit*>(it->second.get())) {
            ++it;
            continue;
        }
        it->second->Destory();
        it = m_ADSUnits.erase(it);
    }
}
