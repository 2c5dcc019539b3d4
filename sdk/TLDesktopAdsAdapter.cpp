#include "sdk/TLDesktopAdsAdapter.h"

#include "sdk/KHADSManager.h"
#include "sdk/TLAdsCode.h"
#include "sdk/TLDesktopAdOverlay.h"
#include "sdk/TLDesktopDialogButton.h"
#include "sdk/TLDesktopUi.h"

#include "framework/core/TLEventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

using UI = TLDesktopUi;

// Sizes in canvas units of the 720x1280 reference screen.
constexpr engine::Vec2 kStripSize{720, 96};
constexpr engine::Vec2 kRectSize{420, 350};
constexpr engine::Vec2 kVideoSize{640, 360};
constexpr engine::Vec2 kCloseSize{180, 72};
constexpr float kBarHeight = 14;

const engine::Color kBackdrop{0.02f, 0.02f, 0.04f, 0.92f};
const engine::Color kVideo{0.16f, 0.42f, 0.52f, 1};
const engine::Color kVideoBand{0.93f, 0.62f, 0.2f, 1};
const engine::Color kBarBack{1, 1, 1, 0.2f};
const engine::Color kBarFill{0.93f, 0.62f, 0.2f, 1};
const engine::Color kCloseButton{0.3f, 0.3f, 0.33f, 1};
const engine::Color kBanner{0.86f, 0.86f, 0.8f, 1};
const engine::Color kBannerEdge{0.45f, 0.45f, 0.4f, 1};
const engine::Color kInk{0.2f, 0.2f, 0.2f, 1};
const engine::Color kWhite{1, 1, 1, 1};

const char* KindName(TLDesktopAdsAdapter::AdKind kind) {
    return kind == TLDesktopAdsAdapter::AdKind::RewardedVideo ? "rewardedvideo" : "interstitial";
}

// Fields in `extra` are merged over the three basic ones, so a key used twice keeps the value from
// `extra`. The default is a null JSON value, not an object, and adds nothing.
void TraceAd(const char* action, const char* kind, const std::string& adsID, nlohmann::json extra = {}) {
    if (!engine::Trace::Enabled()) return;
    nlohmann::json fields{{"action", action}, {"kind", kind}, {"id", adsID}};
    if (extra.is_object()) fields.update(extra);
    engine::Trace::Emit("ad", std::move(fields));
}

// An empty reference is accepted, so callers can pass the view of an ad that never got a picture.
void Destroy(const engine::Ref<engine::GameObject>& view) {
    engine::GameObject* object = view.Get();
    if (!object) return;
    // Hidden now, so that a picture taken in the same frame no longer shows it.
    object->SetActive(false);
    if (engine::World* world = engine::World::Current()) world->Destroy(*object);
}

// Rounded up, so the text shows 0 only when the time is used up: 2.1 seconds left reads "3 s" and
// 0.2 reads "1 s". A negative rest is raised to 0 first.
std::string Countdown(TLDesktopAdsAdapter::AdKind kind, float secondsLeft) {
    const int whole = static_cast<int>(std::ceil(std::max(0.0f, secondsLeft)));
    return (kind == TLDesktopAdsAdapter::AdKind::RewardedVideo ? "Reward in " : "Closes in ") +
           std::to_string(whole) + " s";
}

// The full length of an ad. It is both the starting value of the countdown and the divisor for the
// progress bar, so the two must keep using the same number.
float Seconds(TLDesktopAdsAdapter::AdKind kind) {
    return kind == TLDesktopAdsAdapter::AdKind::RewardedVideo ? TLDesktopAdsAdapter::RewardedVideoSeconds
                                                              : TLDesktopAdsAdapter::InterstitialSeconds;
}

// Without an event manager the result is dropped and the ad still ends normally.
void RaiseReward(bool granted) {
    if (!TLEventManager::SP) return;
    const std::array<engine::Variant, 1> args{engine::Variant(granted)};
    TLEventManager::SP->ExecuteEvent(KHADSManager::RewardedVideoOver_ADS, args);
}

} // namespace

TLDesktopAdsAdapter::TLDesktopAdsAdapter(TLDesktopAdsMode mode) : m_mode(mode) {}

// The match is exact and case-sensitive: "ready" gives Ready, while "Ready" or an empty name gives
// nullopt and leaves the choice of a fallback to the caller.
std::optional<TLDesktopAdsMode> TLDesktopAdsAdapter::ModeFromName(std::string_view name) {
    if (name == "ready") return TLDesktopAdsMode::Ready;
    if (name == "none") return TLDesktopAdsMode::None;
    if (name == "fail") return TLDesktopAdsMode::Fail;
    return std::nullopt;
}

bool TLDesktopAdsAdapter::AdsIsPermission(const std::string&) {
    return true;
}

// Fail also counts as ready, so a game that checks before showing still reaches the failing show
// and its error path.
bool TLDesktopAdsAdapter::AdsIsReady(const std::string&) {
    return m_mode != TLDesktopAdsMode::None;
}

// ---- banners

void TLDesktopAdsAdapter::ShowBanner(const std::string& adsID) {
    PlaceBanner(adsID, std::nullopt);
}

// With a camera, `pos` is a world point on the plane z = 0 and is projected to the screen; without
// one it is taken as screen pixels already.
void TLDesktopAdsAdapter::ShowBanner(const std::string& adsID, engine::Vec2 pos, engine::Camera* camera) {
    engine::Vec2 screen = pos;
    if (camera) {
        const engine::Vec3 point = camera->WorldToScreenPoint({pos.x, pos.y, 0});
        screen = {point.x, point.y};
    }
    PlaceBanner(adsID, screen);
}

// Moves only a banner that is already up; without the check PlaceBanner would build one for an
// unknown ID. The y axis is turned over because the placement counts from the bottom: on a screen
// 1280 pixels high, y = 100 becomes 1180.
void TLDesktopAdsAdapter::ForceUpdatePosition(const std::string& adsID, std::int32_t x, std::int32_t y) {
    auto it = m_banners.find(adsID);
    if (it == m_banners.end() || !it->second) return;
    PlaceBanner(adsID, engine::Vec2{static_cast<float>(x), static_cast<float>(engine::Screen::Height() - y)});
}

// The entry is erased along with the view, so the next show of this ID builds a new banner. Hiding
// an ID that has no entry leaves no trace.
void TLDesktopAdsAdapter::HideBanner(const std::string& adsID) {
    auto it = m_banners.find(adsID);
    if (it == m_banners.end()) return;
    Destroy(it->second);
    m_banners.erase(it);
    TraceAd("hide", "banner", adsID);
}

// Finding the entry is not enough: PlaceBanner creates it before the view is built, so it can hold
// an empty reference.
bool TLDesktopAdsAdapter::IsBannerShown(const std::string& adsID) const {
    auto it = m_banners.find(adsID);
    return it != m_banners.end() && it->second;
}

// `screenPoint` is the box's centre in screen pixels (y up); none puts a strip at the bottom.
void TLDesktopAdsAdapter::PlaceBanner(const std::string& adsID, std::optional<engine::Vec2> screenPoint) {
    // None and Fail both stop here, before m_banners gains an entry for the ID.
    if (m_mode != TLDesktopAdsMode::Ready) {
        TraceAd("refuse", "banner", adsID, {{"reason", "not loaded"}});
        return;
    }
    // Indexing adds an empty reference for a new ID, which leads to BuildBanner. A banner that is
    // already drawn is reused, so a repeated show moves it instead of stacking a second one.
    engine::GameObject* view = m_banners[adsID].Get();
    if (!view) view = BuildBanner(adsID);
    if (!view) return;
    m_banners[adsID] = engine::Ref<engine::GameObject>(view);
    auto& rt = static_cast<engine::RectTransform&>(view->transform());
    // Compared on each call, because RectAdsID can change while the game runs. Every other ID is
    // drawn as a strip.
    const bool rect = adsID == KHADSManager::RectAdsID;
    // Screen pixels per canvas unit. Pixel values are divided by it before they go into the
    // layout: at a factor of 1.5, a screen 1080 pixels wide is 720 units.
    const float scale = UI::ScaleFactor();
    const engine::Vec2 size = rect ? kRectSize : kStripSize;
    // Anchored to the bottom-left corner with the pivot in the middle, so the anchored position is
    // simply the banner's centre, counted from the same corner as the screen point.
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0.5f, 0.5f};
    const float canvasWidth = static_cast<float>(engine::Screen::Width()) / scale;
    // A strip spans the screen; a box keeps its size.
    rt.SetSizeDelta({rect ? size.x : canvasWidth, size.y});
    // Without a point the centre lies half the banner's height above the bottom edge: a strip of
    // 96 units gets y = 48 and so touches the edge.
    const engine::Vec2 centre = screenPoint ? engine::Vec2{screenPoint->x / scale, screenPoint->y / scale}
                                            : engine::Vec2{canvasWidth / 2, size.y / 2};
    rt.SetAnchoredPosition(centre);
    // The trace goes back to pixels from the top-left corner, the convention of
    // ForceUpdatePosition, so a banner moved to y = 100 is also traced with y = 100.
    TraceAd("show", "banner", adsID,
            {{"x", static_cast<int>(std::lround(centre.x * scale))},
             {"y", static_cast<int>(std::lround(engine::Screen::Height() - centre.y * scale))}});
}

// Builds the picture only; size and position are set by PlaceBanner on every show. Returns null
// when there is no world to draw in.
engine::GameObject* TLDesktopAdsAdapter::BuildBanner(const std::string& adsID) {
    engine::GameObject* canvas = Canvas(true);
    engine::World* world = engine::World::Current();
    if (!canvas || !world) return nullptr;
    engine::RectTransform& box = UI::MakeRect(*world, "Banner " + adsID, *canvas);
    UI::AddImage(box, kBannerEdge);
    engine::RectTransform& face = UI::MakeRect(*world, "Face", box.gameObject());
    // The face is inset by 4 units on each side, which leaves the box's darker image visible as a
    // border.
    UI::Stretch(face, {4, 4}, {-4, -4});
    UI::AddImage(face, kBanner).raycastTarget = false;
    engine::RectTransform& label = UI::MakeRect(*world, "Label", face.gameObject());
    UI::Stretch(label);
    UI::AddText(label, "Ad · " + adsID, 26, kInk);
    return &box.gameObject();
}

// ---- videos and interstitials

std::int32_t TLDesktopAdsAdapter::ShowInterstitial() {
    return Show(AdKind::Interstitial);
}

std::int32_t TLDesktopAdsAdapter::ShowRewardedVideo() {
    return Show(AdKind::RewardedVideo);
}

// Common path of both full-screen kinds. The mode is tested first, so a refused or failed request
// never disturbs m_showing.
std::int32_t TLDesktopAdsAdapter::Show(AdKind kind) {
    const std::string& adsID =
        kind == AdKind::RewardedVideo ? KHADSManager::RewardedvideoAdsID : KHADSManager::InterstitialAdsID;
    // Refused with NoReady and no reward event; the return value is the only answer the caller
    // gets.
    if (m_mode == TLDesktopAdsMode::None) {
        TraceAd("refuse", KindName(kind), adsID, {{"reason", "not loaded"}});
        return ToInt(TLAdsCode::NoReady);
    }
    // For a rewarded video the event with false is raised before the return, so the game is told
    // twice: by the event and by the Error code.
    if (m_mode == TLDesktopAdsMode::Fail) {
        TraceAd("fail", KindName(kind), adsID);
        engine::Log::Warning(std::string("ads: the ") + KindName(kind) + " failed to show");
        // The game's waiting handler must hear that no reward comes.
        if (kind == AdKind::RewardedVideo) RaiseReward(false);
        return ToInt(TLAdsCode::Error);
    }
    // One ad at a time: a new one ends the one on screen unwatched.
    if (m_showing) End(false);
    ShowingAd ad;
    ad.kind = kind;
    // A copy, so the trace at the end names the ID the ad was shown under even if the shared ID is
    // renamed meanwhile.
    ad.adsID = adsID;
    ad.secondsLeft = Seconds(kind);
    // Must be set before BuildOverlay, which stores the countdown label in m_showing; in the other
    // order the label would never be updated.
    m_showing = std::move(ad);
    engine::GameObject* view = BuildOverlay(kind);
    // A null view is allowed: the ad still counts as showing, and WatchToEnd, CloseEarly and
    // Advance work on it without a picture.
    if (m_showing) m_showing->view = engine::Ref<engine::GameObject>(view);
    TraceAd("show", KindName(kind), adsID, {{"seconds", Seconds(kind)}});
    return ToInt(TLAdsCode::OK);
}

std::optional<TLDesktopAdsAdapter::AdKind> TLDesktopAdsAdapter::Showing() const {
    if (!m_showing) return std::nullopt;
    return m_showing->kind;
}

// Skips whatever is left of the countdown and ends the ad exactly as if its time had run out.
bool TLDesktopAdsAdapter::WatchToEnd() {
    if (!m_showing) return false;
    End(true);
    return true;
}

bool TLDesktopAdsAdapter::CloseEarly() {
    if (!m_showing) return false;
    End(false);
    return true;
}

// Reaching zero counts as watched: an interstitial of 3 seconds fed with steps of 0.5 ends on the
// sixth. Nothing is updated after End, since by then the ad is gone or a reward handler may have
// started another.
void TLDesktopAdsAdapter::Advance(float seconds) {
    if (!m_showing) return;
    m_showing->secondsLeft -= seconds;
    if (m_showing->secondsLeft <= 0) {
        End(true);
        return;
    }
    UpdateCountdown();
}

void TLDesktopAdsAdapter::End(bool watched) {
    if (!m_showing) return;
    // The ad is moved out and m_showing cleared before anything else runs. A reward handler can
    // therefore start the next ad at once, and a nested call cannot end this one a second time.
    const ShowingAd ad = std::move(*m_showing);
    m_showing.reset();
    Destroy(ad.view);
    const bool rewarded = ad.kind == AdKind::RewardedVideo;
    // The "reward" field is written for rewarded videos only; an interstitial records just how it
    // ended.
    nlohmann::json result{{"how", watched ? "watched" : "closed"}};
    if (rewarded) result["reward"] = watched;
    TraceAd("end", KindName(ad.kind), ad.adsID, std::move(result));
    // After the overlay is gone, so that what the reward opens is not covered.
    if (rewarded) RaiseReward(watched);
}

// Label and bar are looked up separately and each may be missing, so an ad without a picture
// passes through unharmed.
void TLDesktopAdsAdapter::UpdateCountdown() {
    if (engine::Text* label = m_showing ? m_showing->countdown.Get() : nullptr)
        label->SetText(Countdown(m_showing->kind, m_showing->secondsLeft));
    engine::GameObject* view = m_showing ? m_showing->view.Get() : nullptr;
    // The path must match the object names given in BuildOverlay; renaming either one there stops
    // the bar without an error.
    engine::GameObject* fill = view ? view->FindChild("Bar/Fill") : nullptr;
    if (!fill) return;
    auto& rt = static_cast<engine::RectTransform&>(fill->transform());
    // The part already played, from 0 to 1, becomes the bar's right anchor: with 2 of 5 seconds
    // left it is 1 - 0.4 = 0.6. The clamp keeps the bar inside its frame when the step is odd.
    const float done = 1 - std::clamp(m_showing->secondsLeft / Seconds(m_showing->kind), 0.0f, 1.0f);
    rt.anchorMax = {done, 1};
}

// Parent of both canvases. It is kept across scene loads, so an ad or banner does not vanish when
// the game changes scene.
engine::GameObject* TLDesktopAdsAdapter::Host() {
    if (engine::GameObject* host = m_host.Get()) return host;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject& host = world->CreateGameObject(HostName);
    world->DontDestroyOnLoad(host);
    m_host = engine::Ref<engine::GameObject>(&host);
    return &host;
}

// Banners lie on a canvas of their own below the overlay's, so a banner placed while a video
// plays (the lose panel's rectangle behind an interstitial) stays under it.
engine::GameObject* TLDesktopAdsAdapter::Canvas(bool banners) {
    // A reference to the member, so that the assignment further down stores the new canvas in the
    // right one of the two.
    engine::Ref<engine::GameObject>& canvas = banners ? m_bannerCanvas : m_canvas;
    if (engine::GameObject* existing = canvas.Get()) return existing;
    engine::World* world = engine::World::Current();
    engine::GameObject* host = Host();
    if (!world || !host) return nullptr;
    engine::GameObject& made = banners ? UI::MakeCanvas(*world, BannerCanvasName, *host, BannerSortingOrder)
                                       : UI::MakeCanvas(*world, CanvasName, *host, CanvasSortingOrder);
    canvas = engine::Ref<engine::GameObject>(&made);
    return &made;
}

// Every part hangs below the backdrop, which is returned as the ad's view, so End takes the whole
// overlay down by destroying that one object.
engine::GameObject* TLDesktopAdsAdapter::BuildOverlay(AdKind kind) {
    engine::GameObject* canvas = Canvas(false);
    engine::World* world = engine::World::Current();
    if (!canvas || !world) return nullptr;
    const bool rewarded = kind == AdKind::RewardedVideo;

    // The backdrop covers the screen, so that the game below takes no taps.
    engine::RectTransform& backdrop = UI::MakeRect(*world, OverlayName, *canvas);
    UI::Stretch(backdrop);
    UI::AddImage(backdrop, kBackdrop);
    auto* overlay = backdrop.gameObject().AddComponent<TLDesktopAdOverlay>();
    // Held weakly, so the overlay does not keep the adapter alive; once the adapter is gone the
    // countdown just stops. The locked pointer keeps it alive until Advance returns.
    overlay->onFrame = [self = weak_from_this()](float seconds) {
        if (auto adapter = self.lock()) adapter->Advance(seconds);
    };

    engine::RectTransform& title = UI::MakeRect(*world, "Title", backdrop.gameObject());
    title.sizeDelta = {kVideoSize.x, 60};
    // Heights are reckoned from half the video's height, 180: the title sits at 180 + 70 = 250,
    // the bar at -204 and the countdown at -260.
    title.SetAnchoredPosition({0, kVideoSize.y / 2 + 70});
    UI::AddText(title, rewarded ? "Rewarded video" : "Advertisement", 36, kWhite);

    engine::RectTransform& video = UI::MakeRect(*world, "Video", backdrop.gameObject());
    video.sizeDelta = kVideoSize;
    UI::AddImage(video, kVideo).raycastTarget = false;
    engine::RectTransform& band = UI::MakeRect(*world, "Band", video.gameObject());
    // The band covers 42 to 58 percent of the video's height, about 58 of 360 units. With a zero
    // size delta the anchors alone decide its extent.
    band.anchorMin = {0, 0.42f};
    band.anchorMax = {1, 0.58f};
    band.sizeDelta = {0, 0};
    UI::AddImage(band, kVideoBand).raycastTarget = false;
    engine::RectTransform& brand = UI::MakeRect(*world, "Label", video.gameObject());
    UI::Stretch(brand);
    UI::AddText(brand, rewarded ? "Watch to the end to earn your reward" : "A word from our sponsor", 28,
                kWhite);

    engine::RectTransform& bar = UI::MakeRect(*world, "Bar", backdrop.gameObject());
    bar.sizeDelta = {kVideoSize.x, kBarHeight};
    bar.SetAnchoredPosition({0, -kVideoSize.y / 2 - 24});
    UI::AddImage(bar, kBarBack).raycastTarget = false;
    engine::RectTransform& fill = UI::MakeRect(*world, "Fill", bar.gameObject());
    fill.anchorMin = {0, 0};
    // Starts with no width. UpdateCountdown only moves the right anchor, which works because the
    // size delta stays zero.
    fill.anchorMax = {0, 1};
    fill.pivot = {0, 0.5f};
    fill.sizeDelta = {0, 0};
    UI::AddImage(fill, kBarFill).raycastTarget = false;

    engine::RectTransform& countdown = UI::MakeRect(*world, "Countdown", backdrop.gameObject());
    countdown.sizeDelta = {kVideoSize.x, 50};
    countdown.SetAnchoredPosition({0, -kVideoSize.y / 2 - 80});
    engine::Text& countdownText = UI::AddText(countdown, Countdown(kind, Seconds(kind)), 30, kWhite);
    // Relies on Show having filled m_showing; Advance rewrites the text through this reference.
    if (m_showing) m_showing->countdown = engine::Ref<engine::Text>(&countdownText);

    engine::RectTransform& close = UI::MakeRect(*world, "Close", backdrop.gameObject());
    // Anchor and pivot are both the top-right corner, so the offset below is a plain margin of 28
    // units from that corner.
    close.anchorMin = close.anchorMax = {1, 1};
    close.pivot = {1, 1};
    close.sizeDelta = kCloseSize;
    close.SetAnchoredPosition({-28, -28});
    UI::AddImage(close, kCloseButton);
    auto* button = close.gameObject().AddComponent<TLDesktopDialogButton>();
    // The click ends the ad as unwatched, which for a rewarded video raises the event with false.
    // The adapter is held weakly here too.
    button->onClick = [self = weak_from_this()] {
        if (auto adapter = self.lock()) adapter->CloseEarly();
    };
    engine::RectTransform& closeLabel = UI::MakeRect(*world, "Label", close.gameObject());
    UI::Stretch(closeLabel);
    UI::AddText(closeLabel, "Close ✕", 30, kWhite);
    return &backdrop.gameObject();
}
