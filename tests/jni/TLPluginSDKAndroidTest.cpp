/*
 * Drives the plugin manager with its Android system against a Java double of the SDK, in both
 * directions. Calls going out are compared with the text the double records, and callbacks coming
 * in are raised by the double and caught by a recording listener or tag handler. Most tests run
 * StartAll first, then empty the call record so that only their own calls remain. Failure cases
 * check that a throwing or absent service ends in logs and neutral answers.
 */
#include "jni/JniTest.h"

#include "sdk/android/TLPluginSDKAndroid.h"
#include "sdk/plugin/TLADSPlugin.h"
#include "sdk/plugin/TLAnalysisPlugin.h"
#include "sdk/plugin/TLOtherSDKPlugin.h"
#include "sdk/plugin/TLPluginListener.h"
#include "sdk/plugin/TLPluginSDKMgr.h"

#include "engine/core/MainThreadQueue.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <mutex>
#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* kRemote = "com.tellar.tlpluginsdk.TLPluginSDKRemote";

// What the ads callbacks brought, one line each, from whichever thread.
class RecordingAdsListener : public ITLADSListener {
public:
    // Hands over the lines and leaves the list empty in one locked step, so a callback from
    // another thread falls wholly before or after the take.
    std::vector<std::string> Take() {
        std::lock_guard guard(lock_);
        return std::exchange(heard_, {});
    }
    // Note overwrites it with each line, so it names the thread of the latest callback only.
    std::thread::id lastThread;

    void onAdLoaded(const std::string& id) override { Note("loaded " + id); }
    void onAdFailedToLoad(const std::string& id, const std::string& reason) override {
        Note("failed " + id + " " + reason);
    }
    void onAdStarted(const std::string& id) override { Note("started " + id); }
    void onAdOpened(const std::string& id) override { Note("opened " + id); }
    void onAdClosed(const std::string& id) override { Note("closed " + id); }
    void onAdLeftApplication(const std::string& id) override { Note("left " + id); }
    void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
        // std::to_string writes a float with six decimals, so 2.5f is recorded as 2.500000.
        Note("rewarded " + id + " " + type + " " + std::to_string(amount));
    }
    void onAdCompleted(const std::string& id) override { Note("completed " + id); }
    void onAdClicked(const std::string& id) override { Note("clicked " + id); }

private:
    void Note(std::string line) {
        std::lock_guard guard(lock_);
        heard_.push_back(std::move(line));
        lastThread = std::this_thread::get_id();
    }
    std::mutex lock_;
    std::vector<std::string> heard_;
};

class TLPluginSDKAndroidTest : public JniTest {
protected:
    void SetUp() override {
        JniTest::SetUp();
        TLPluginSDKMgr::Reset();
    }
    void TearDown() override {
        // The manager is reset before the base's checks, so an exception left pending by the reset
        // would still be reported.
        TLPluginSDKMgr::Reset();
        JniTest::TearDown();
    }

    // The start-up's order: the system, the listener, the other SDKs, analytics, ads.
    void StartAll() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(TLPluginSDKMgr::Init(std::make_shared<TLPluginSDKAndroid>()));
        TLPluginSDKMgr::InitOtherSDK("other-config");
        TLPluginSDKMgr::InitAnalysis("analysis-config");
        TLPluginSDKMgr::InitADS("ads-config", 1.5f);
        TLPluginSDKMgr::SetADSListener(&ads_);
    }

    // Steers the Java double. The signature must match the Java method exactly, as JNI looks
    // methods up by name and signature together; a failure is reported with the method's name.
    static void Remote(const char* method, const char* signature,
                       std::initializer_list<engine::JavaValue> args) {
        ASSERT_TRUE(Class(kRemote).CallStaticVoid(method, signature, args)) << method;
    }
    // One Java entry point raises every ad callback, so text and amount are always passed, as null
    // and 0 where the callback has no use for them. The last flag selects whether the call comes
    // from a thread of its own.
    static void AdCallback(const char* method, const char* id, const char* text, float amount,
                           bool ownThread) {
        Remote("adCallback", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FZ)V",
               {method, id, text, amount, ownThread});
    }

    RecordingAdsListener ads_;
};

} // namespace

TEST_F(TLPluginSDKAndroidTest, StartUpCallsReachTheSdkWithTheirJavaTypes) {
    StartAll();
    // Five manager calls leave four Java calls: SetADSListener adds none, because the ads listener
    // proxy has already gone along with InitAds.
    EXPECT_EQ(TakeCalls(),
              "TLPluginSDK.InitTLPluginListener(proxy(com.tellar.tlpluginsdk.TLPluginListener))\n"
              "TLPluginSDK.InitOtherSDK(\"other-config\")\n"
              "TLPluginSDK.InitAnalysis(\"analysis-config\")\n"
              "TLPluginSDK.InitAds(\"ads-config\", 1.5f, proxy(com.tellar.tlpluginsdk.TLADSListener))");
    TLPluginSDKMgr::ExiteGame();
    TLPluginSDKMgr::AgreeUserAgreement();
    TLPluginSDKMgr::SetAppPauseOnBackground(true); // no such call on a phone
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "desktop");
    Remote("setChannelName", "(Ljava/lang/String;)V", {"oppo"});
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "oppo") << "asked again, not kept";
    // Two GetChannelName entries prove that each question goes to Java, and the pause request
    // leaves no entry at all.
    EXPECT_EQ(TakeCalls(), "TLPluginSDK.ExiteGame()\nTLPluginSDK.AgreeUserAgreement()\n"
                           "TLPluginSDK.GetChannelName()\nTLPluginSDK.GetChannelName()");
    EXPECT_EQ(TakeLogs(), "");
}

TEST_F(TLPluginSDKAndroidTest, AdsPluginCallsTheWrapperByName) {
    StartAll();
    // Drops the start-up calls, so the comparison below holds the plugin's own calls only.
    TakeCalls();
    auto plugin = TLPluginSDKMgr::TLADSPlugin();
    ASSERT_TRUE(plugin);
    plugin->Create("banner");
    plugin->LoadAds("banner");
    plugin->ShowAds("banner");
    // The negative coordinate shows that the sign survives the crossing.
    plugin->ForceUpdatePosition("banner", 100, -7);
    plugin->HideAds("banner");
    plugin->Destory("banner");
    EXPECT_TRUE(plugin->AdsIsReady("rewardedvideo"));
    // Only the permission answer is switched off, so readiness and permission are seen to be
    // separate questions.
    Remote("setPermission", "(Z)V", {false});
    EXPECT_FALSE(plugin->IsPermission("rewardedvideo"));
    EXPECT_EQ(TakeCalls(), "ads.Create(\"banner\")\nads.LoadAds(\"banner\")\nads.ShowAds(\"banner\")\n"
                           "ads.ForceUpdatePosition(\"banner\", 100, -7)\nads.HideAds(\"banner\")\n"
                           "ads.Destory(\"banner\")\nads.AdsIsReady(\"rewardedvideo\")\n"
                           "ads.IsPermission(\"rewardedvideo\")");
}

TEST_F(TLPluginSDKAndroidTest, EventParametersCrossAsJavaStringsAndDoubles) {
    StartAll();
    TakeCalls();
    auto analysis = TLPluginSDKMgr::TLAnalysisPlugin();
    ASSERT_TRUE(analysis);
    // The integer 2 has to arrive as the Double 2.0. The expected text lists "count" before
    // "name", although they are given the other way round.
    analysis->CustomEvent("level",
                          AnalysisParameters{{"name", std::string("s1")}, {"count", std::int64_t{2}}});
    // Both values need full double precision: 1e300 is beyond the range of a float, and 0.1 passed
    // through a float would no longer print as 0.1.
    analysis->CustomEvent("ratio", AnalysisParameters{{"r", 0.1}, {"big", 1e300}});
    // An empty set of parameters and an absent one both end in the call that takes the name alone.
    analysis->CustomEvent("empty", AnalysisParameters{});
    analysis->CustomEvent("absent", std::nullopt);
    EXPECT_EQ(
        TakeCalls(),
        "analysis.CustomEvent(\"level\", java.util.HashMap{java.lang.String:\"count\"=java.lang.Double:2.0d, "
        "java.lang.String:\"name\"=java.lang.String:\"s1\"})\n"
        "analysis.CustomEvent(\"ratio\", "
        "java.util.HashMap{java.lang.String:\"big\"=java.lang.Double:1.0E300d, "
        "java.lang.String:\"r\"=java.lang.Double:0.1d})\n"
        "analysis.CustomEvent(\"empty\")\nanalysis.CustomEvent(\"absent\")");
    // A number Java cannot read fails on the way, as it would natively: the event is dropped.
    analysis->CustomEvent("nan", AnalysisParameters{{"x", std::numeric_limits<double>::quiet_NaN()}});
    EXPECT_EQ(TakeCalls(), "");
    // Taking the logs empties them, so the text is kept for the two checks.
    const std::string logs = TakeLogs();
    EXPECT_THAT(logs, HasSubstr("java.lang.NumberFormatException"));
    EXPECT_THAT(logs, HasSubstr("Analytics: the event \"nan\" was dropped"));
}

// Covers three shapes of argument: a filled list, none, and an empty list. Unlike event
// parameters, an empty list is not treated as absent: it crosses as an array of length zero, while
// nullopt selects the call without an array.
TEST_F(TLPluginSDKAndroidTest, CustomMethodsPassAStringArrayOrNothing) {
    StartAll();
    TakeCalls();
    auto other = TLPluginSDKMgr::TLOtherSDKPlugin();
    ASSERT_TRUE(other);
    other->CustomMethod("Tap", "CheckRealNameInfoByUUID", std::vector<std::string>{"0f8e-id"});
    other->CustomMethod("OppoGameCenter", "JumpLeisureSubject", std::nullopt);
    other->CustomMethod("X", "Y", std::vector<std::string>{});
    EXPECT_EQ(TakeCalls(), "other.CustomMethod(\"Tap\", \"CheckRealNameInfoByUUID\", String[]{\"0f8e-id\"})\n"
                           "other.CustomMethod(\"OppoGameCenter\", \"JumpLeisureSubject\")\n"
                           "other.CustomMethod(\"X\", \"Y\", String[]{})");
}

TEST_F(TLPluginSDKAndroidTest, AdsCallbacksReachTheListenerFromAnyThread) {
    StartAll();
    struct Case {
        const char* method;
        const char* text;
        float amount;
        const char* heard;
    };
    const Case cases[] = {
        {"onAdLoaded", nullptr, 0, "loaded banner"},
        {"onAdFailedToLoad", "no fill", 0, "failed banner no fill"},
        {"onAdFailedToLoad", nullptr, 0, "failed banner "},
        {"onAdStarted", nullptr, 0, "started banner"},
        {"onAdOpened", nullptr, 0, "opened banner"},
        {"onAdClosed", nullptr, 0, "closed banner"},
        {"onAdLeftApplication", nullptr, 0, "left banner"},
        {"onAdRewarded", "complete", 2.5f, "rewarded banner complete 2.500000"},
        {"onAdCompleted", nullptr, 0, "completed banner"},
        {"onAdClicked", nullptr, 0, "clicked banner"},
    };
    // Ten cases on each kind of thread make twenty callbacks, each taken before the next is
    // raised.
    for (const bool ownThread : {false, true}) {
        for (const Case& c : cases) {
            AdCallback(c.method, "banner", c.text, c.amount, ownThread);
            // The queue is not run before this take, so the listener must have been called
            // directly and not through the main thread.
            EXPECT_THAT(ads_.Take(), ElementsAre(c.heard)) << c.method;
            // The thread ids must be equal exactly when the callback was raised without a thread
            // of its own.
            EXPECT_EQ(ads_.lastThread == std::this_thread::get_id(), !ownThread)
                << "forwarded unchanged, in place";
        }
    }
    // Without a listener the callbacks are dropped.
    TLPluginSDKMgr::SetADSListener(nullptr);
    AdCallback("onAdLoaded", "banner", nullptr, 0, false);
    // The listener is put back before the take, so a callback that had been kept and passed on to
    // it now would show up.
    TLPluginSDKMgr::SetADSListener(&ads_);
    EXPECT_TRUE(ads_.Take().empty());
    EXPECT_EQ(TakeLogs(), "");
}

TEST_F(TLPluginSDKAndroidTest, ACallbackWithoutAnAdIdIsOneWarning) {
    StartAll();
    AdCallback("onAdRewarded", nullptr, "complete", 1, true);
    EXPECT_TRUE(ads_.Take().empty());
    // The callback came from another thread, so its warning is read only after the main thread's
    // queue has run.
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(TakeLogs(), "TLADSListener: onAdRewarded without an ad id was dropped");
}

TEST_F(TLPluginSDKAndroidTest, TagCallbacksReachTheirHandler) {
    StartAll();
    std::vector<std::string> heard;
    // Handlers may run on a Java thread, so the list they fill is guarded.
    std::mutex lock;
    auto listener = TLPluginSDKMgr::TLPluginListener();
    ASSERT_TRUE(listener);
    ASSERT_TRUE(listener->AddEvent("ChangeUserUUID", [&](const std::string& data) {
        std::lock_guard guard(lock);
        heard.push_back(data);
    }));
    // A tag keeps its first handler. The second is refused with a warning, and the lines heard
    // below show that the first one still answers.
    EXPECT_FALSE(listener->AddEvent("ChangeUserUUID", [](const std::string&) {}));
    EXPECT_EQ(TakeLogs(), "TLPluginListener: the tag \"ChangeUserUUID\" has a handler already");
    const char* signature = "(Ljava/lang/String;Ljava/lang/String;Z)V";
    Remote("callFunc", signature, {"ChangeUserUUID", "new", true});
    // Null data still reaches the handler, as an empty string.
    Remote("callFunc", signature, {"ChangeUserUUID", engine::JavaNull{}, false});
    // A tag without a handler is ignored silently, whereas the null tag after it costs one
    // warning; the final log check holds both rules.
    Remote("callFunc", signature, {"Unregistered", "x", false});
    Remote("callFunc", signature, {engine::JavaNull{}, "x", true});
    EXPECT_THAT(heard, ElementsAre("new", ""));
    engine::MainThreadQueue::RunPending();
    EXPECT_EQ(TakeLogs(), "TLPluginListenerAndroid: onCallFunc without a tag was dropped");
}

TEST_F(TLPluginSDKAndroidTest, AFailingSdkLeavesItsServicesOffAndTheGameGoingOn) {
    // The faults are set before StartAll because InitAds and InitAnalysis are called during it.
    // The other two strike later, when the channel name and the custom method are used.
    Remote("throwFrom", "(Ljava/lang/String;)V", {"InitAds"});
    Remote("nullFrom", "(Ljava/lang/String;)V", {"InitAnalysis"});
    Remote("throwFrom", "(Ljava/lang/String;)V", {"GetChannelName"});
    Remote("throwFrom", "(Ljava/lang/String;)V", {"CustomMethod"});
    StartAll();
    EXPECT_THAT(TakeLogs(),
                testing::AllOf(HasSubstr("TLPluginSDK.InitAds threw java.lang.IllegalStateException"),
                               HasSubstr("TLPluginSDK.InitAnalysis answered no wrapper")));
    auto ads = TLPluginSDKMgr::TLADSPlugin();
    ASSERT_TRUE(ads) << "the plugin exists, without a wrapper";
    // Without a wrapper the questions are answered with false and the commands do nothing, so
    // callers need no check of their own.
    EXPECT_FALSE(ads->AdsIsReady("banner"));
    EXPECT_FALSE(ads->IsPermission("banner"));
    ads->ShowAds("banner");
    TLPluginSDKMgr::TLAnalysisPlugin()->CustomEvent("dropped", std::nullopt);
    // Clears what start-up recorded, leaving the two calls that throw.
    TakeCalls();
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "");
    TLPluginSDKMgr::TLOtherSDKPlugin()->CustomMethod("Tap", "CheckRealNameInfoByUUID",
                                                     std::vector<std::string>{"id"});
    // Both calls are recorded although they throw, so they did reach Java; the channel name falls
    // back to an empty string.
    EXPECT_EQ(TakeCalls(), "TLPluginSDK.GetChannelName()\n"
                           "other.CustomMethod(\"Tap\", \"CheckRealNameInfoByUUID\", String[]{\"id\"})");
    const std::string logs = TakeLogs();
    EXPECT_THAT(logs, HasSubstr("TLPluginSDK.GetChannelName threw"));
    EXPECT_THAT(logs, HasSubstr("CustomMethod threw java.lang.IllegalStateException"));
}

TEST_F(TLPluginSDKAndroidTest, WithoutASystemNothingIsCalled) {
    // Without a system the manager must stay usable: plugins come back empty, the channel name is
    // an empty string, and the other calls pass without reaching Java.
    EXPECT_FALSE(TLPluginSDKMgr::Init(nullptr));
    EXPECT_EQ(TakeLogs(), "System is Null");
    EXPECT_FALSE(TLPluginSDKMgr::TLPluginListener());
    TLPluginSDKMgr::InitADS("x", 1);
    TLPluginSDKMgr::ExiteGame();
    EXPECT_EQ(TLPluginSDKMgr::ChannelName(), "");
    EXPECT_FALSE(TLPluginSDKMgr::TLADSPlugin());
    EXPECT_EQ(TakeCalls(), "");
}
