#pragma once

#include "sdk/IADSAdapter.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Text;
} // namespace engine

// How the desktop stand-in of the ad network behaves for a run (`--ads`).
enum class TLDesktopAdsMode {
    Ready, // every ad is loaded; videos and interstitials play as a visible overlay
    None,  // nothing is loaded: the game says "not loaded", banners stay empty
    Fail,  // everything is loaded but every show fails (no overlay, no reward)
};

// The ad network on a desktop. Banners are strips drawn in their box; a rewarded video or an
// interstitial is an overlay above everything (below the stand-in dialogs) with a countdown and
// a close button: a rewarded video watched to the end grants the reward, one closed early
// withholds it, and its result reaches the game as the rewarded-video event. Every request is
// written to the trace as an "ad" entry. Made with make_shared: the overlay's buttons hold it weakly.
class TLDesktopAdsAdapter : public IADSAdapter, public std::enable_shared_from_this<TLDesktopAdsAdapter> {
public:
    static constexpr const char* HostName = "TLDesktopAds";
    static constexpr const char* CanvasName = "TLAdsCanvas"; // the video and interstitial overlay
    static constexpr const char* BannerCanvasName = "TLBannerCanvas";
    static constexpr const char* OverlayName = "AdOverlay";
    static constexpr int CanvasSortingOrder = 32766;
    static constexpr int BannerSortingOrder = 32765;
    static constexpr float RewardedVideoSeconds = 5;
    static constexpr float InterstitialSeconds = 3;

    enum class AdKind { RewardedVideo, Interstitial };

    explicit TLDesktopAdsAdapter(TLDesktopAdsMode mode);
    TLDesktopAdsAdapter(const TLDesktopAdsAdapter&) = delete;
    TLDesktopAdsAdapter& operator=(const TLDesktopAdsAdapter&) = delete;

    // "ready", "none" or "fail".
    static std::optional<TLDesktopAdsMode> ModeFromName(std::string_view name);

    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    // (x, y): the box's centre in screen pixels from the top-left corner.
    void ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) override;
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    std::int32_t ShowInterstitial() override;
    std::int32_t ShowRewardedVideo() override;
    bool AdsIsPermission(const std::string& adsID) override;
    bool AdsIsReady(const std::string& adsID) override;

    TLDesktopAdsMode Mode() const { return m_mode; }
    // The video or interstitial on screen now, if any.
    std::optional<AdKind> Showing() const;
    float SecondsLeft() const { return m_showing ? m_showing->secondsLeft : 0; }
    // Runs the ad on screen to its end (a rewarded video grants its reward); false when none shows.
    bool WatchToEnd();
    // Closes the ad on screen before its end (no reward); false when none shows.
    bool CloseEarly();
    // The countdown; the overlay calls it every frame.
    void Advance(float seconds);
    bool IsBannerShown(const std::string& adsID) const;

private:
    struct ShowingAd {
        AdKind kind = AdKind::RewardedVideo;
        std::string adsID;
        float secondsLeft = 0;
        engine::Ref<engine::GameObject> view;
        engine::Ref<engine::Text> countdown;
    };

    std::int32_t Show(AdKind kind);
    void End(bool watched);
    void UpdateCountdown();
    void PlaceBanner(const std::string& adsID, std::optional<engine::Vec2> screenPoint);
    engine::GameObject* Host();
    engine::GameObject* Canvas(bool banners);
    engine::GameObject* BuildOverlay(AdKind kind);
    engine::GameObject* BuildBanner(const std::string& adsID);

    TLDesktopAdsMode m_mode;
    engine::Ref<engine::GameObject> m_host;
    engine::Ref<engine::GameObject> m_canvas;
    engine::Ref<engine::GameObject> m_bannerCanvas;
    std::optional<ShowingAd> m_showing;
    // The drawn banner of each ad id.
    std::map<std::string, engine::Ref<engine::GameObject>> m_banners;
};
