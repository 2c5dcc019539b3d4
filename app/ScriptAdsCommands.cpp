/*
 * Lets a script end the ad that the desktop adapter is showing and check which kind of ad is on
 * screen. The validators look at the words alone, while the executors reach the adapter through
 * the runner's host when the command runs. Both entries enter the shared table through
 * AddAdsCommands.
 */
#include "app/GameHost.h"
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "sdk/TLDesktopAdsAdapter.h"

namespace app {

namespace {

CommandEntry AdCommand() {
    return {"ad watch|close",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() != 2 || (c.words[1] != "watch" && c.words[1] != "close")) {
                    problem = "expects watch or close";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& problem) {
                const auto& ads = runner.Host().DesktopAds();
                // The adapter is tested first because a run may have none; the message then tells
                // that case from an adapter with no ad on screen.
                if (!ads || !ads->Showing()) {
                    problem = ads ? "no ad is showing" : "this run has no desktop ads (--ads debug)";
                    return CommandOutcome::Refused;
                }
                // The validator let through just watch and close, so the other branch means close.
                if (c.words[1] == "watch")
                    ads->WatchToEnd();
                else
                    ads->CloseEarly();
                return CommandOutcome::Done;
            }};
}

// A missing adapter also gives "none", so `expect ad none` holds in a run without desktop ads. The
// names returned must stay equal to the words the validator of `expect ad` accepts, since the two
// are compared as text.
const char* ShowingName(const TLDesktopAdsAdapter* ads) {
    const auto showing = ads ? ads->Showing() : std::nullopt;
    if (!showing) return "none";
    return *showing == TLDesktopAdsAdapter::AdKind::RewardedVideo ? "rewardedvideo" : "interstitial";
}

CommandEntry ExpectAdCommand() {
    return {"expect ad none|rewardedvideo|interstitial",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() != 3 ||
                    (c.words[2] != "none" && c.words[2] != "rewardedvideo" && c.words[2] != "interstitial")) {
                    problem = "expects none, rewardedvideo or interstitial";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                const std::string seen = ShowingName(runner.Host().DesktopAds().get());
                return Expectation(c, runner, seen == c.words[2], "ad on screen: " + c.words[2], seen,
                                   failure);
            }};
}

} // namespace

void AddAdsCommands(CommandTable& table) {
    table.emplace("ad", AdCommand());
    table.emplace("expect ad", ExpectAdCommand());
}

} // namespace app
