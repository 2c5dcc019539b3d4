#pragma once

#include "sdk/TLAdsCode.h"
#include "sdk/ads/TLAdsUnit.h"
#include "sdk/plugin/ITLADSListener.h"

#include "framework/core/TLEventEntry.h"
#include "framework/core/TLSingleton.h"

#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
}

// The game's ad units, by ID, over the ads plugin: it creates and loads them, is the native ads
// listener, and turns "RemoveADS" into dropping every unit but the rewarded video. The native
// callbacks may arrive on any thread: each is queued onto the main thread (Loom) and looks its
// unit up only there; callbacks for IDs not in the table are ignored.
class TLAdsManager : public TLSingleton<TLAdsManager>, public ITLADSListener {
public:
    static constexpr const char* RemoveADS = "RemoveADS";
    static constexpr const char* RewardedVideoOverADS = "RewardedVideoOverADS";
    static constexpr const char* InterstitialOpened = "InterstitialOpened";
    static constexpr const char* InterstitialClosed = "InterstitialClosed";

    using Units = std::vector<std::shared_ptr<TLAdsUnit>>;

    // Starts the native ads layer, becomes its listener, and creates and loads the units in list
    // order (after "RemoveADS" only the rewarded-video ones). A second unit with an ID already in
    // the table is refused with an error.
    void Init(const Units& list, const std::string& adsConfig, float scaleFactor);

    TLAdsCode ShowAds(const std::string& adsID);
    // Shows the unit, then moves it to where `pos` is on the screen (through `camera`, if any).
    TLAdsCode ShowAds(const std::string& adsID, engine::Vec2 pos, const engine::Camera* camera);
    void HideAds(const std::string& adsID);
    void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y);
    bool IsShow(const std::string& adsID);
    bool AdsIsReady(const std::string& adsID);
    bool AdsIsPermission(const std::string& adsID);

    void onAdLoaded(const std::string& adsID) override;
    // The reason is dropped.
    void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
    void onAdStarted(const std::string& adsID) override;
    void onAdOpened(const std::string& adsID) override;
    void onAdClosed(const std::string& adsID) override;
    void onAdLeftApplication(const std::string& adsID) override;
    // The amount is dropped.
    void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
    void onAdCompleted(const std::string& adsID) override;
    void onAdClicked(const std::string& adsID) override;

    void _onRemoveADS(const std::string& tag, TLEventArgs args);

    std::shared_ptr<TLAdsUnit> Find(const std::string& adsID) const;
    std::size_t UnitCount() const { return m_ADSUnits.size(); }
    bool AdsRemoved() const { return m_removeAds; }
    // Drops the units and starts over on the current event bus (a new run, tests).
    void Restart();

private:
    friend class TLSingleton<TLAdsManager>;
    TLAdsManager();

    void Subscribe();
    // Runs `handler` on the unit `adsID` on the main thread, if the table still has it then.
    void OnMainThread(const std::string& adsID, void (*handler)(TLAdsUnit&, const std::string&),
                      const std::string& text = {});

    std::map<std::string, std::shared_ptr<TLAdsUnit>> m_ADSUnits;
    bool m_removeAds = false;
};
