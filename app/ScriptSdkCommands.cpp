/*
 * Expectations on the SDK side of the game, none of which changes its state. `expect consent` and
 * `expect channel` compare what is stored or chosen at that moment. `expect sdk` and `expect url`
 * share ExpectEntry, which searches the trace entries gathered in the runner's current window.
 * Values are compared whole and with case, not as parts of a text.
 */
#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "channels/ChannelManager.h"
#include "channels/consent/UserXY.h"

#include "engine/platform/PlayerPrefs.h"

#include <nlohmann/json.hpp>

namespace app {

namespace {

CommandEntry ExpectConsentCommand() {
    return {"expect consent yes|no",
            [](const ScriptCommand& c, std::string& problem) {
                if (c.words.size() != 3 || (c.words[2] != "yes" && c.words[2] != "no")) {
                    problem = "expects yes or no";
                    return false;
                }
                return true;
            },
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                // The presence of the key decides, not the value stored under it, so "no" means
                // that the key has not been written.
                const std::string seen =
                    engine::PlayerPrefs::HasKey(UserXY::AcceptUserAgreementKey) ? "yes" : "no";
                return Expectation(c, runner, seen == c.words[2], "stored acceptance: " + c.words[2], seen,
                                   failure);
            }};
}

CommandEntry ExpectChannelCommand() {
    return {"expect channel NAME", Words(3, 3),
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                std::string seen = ChannelManager::SP().ChosenChannel();
                // Gives the empty name a word, so that a script can write `expect channel none`.
                if (seen.empty()) seen = "none";
                return Expectation(c, runner, seen == c.words[2], "channel row: " + c.words[2], seen,
                                   failure);
            }};
}

// A trace entry of `type` whose `field` is `wanted`, since the previous expectation.
CommandOutcome ExpectEntry(const ScriptCommand& c, ScriptRunner& runner, std::string& failure,
                           const char* type, const char* field, const std::string& wanted) {
    bool held = false;
    std::string seen;
    // The loop does not stop at a match, because `seen` lists the values of that type for the
    // failure message: entries a and b with b wanted give held = true and "a, b". An entry without
    // the field counts as an empty value. Closing an expectation with EndExpectation drops these
    // entries, so a later one cannot find them again.
    for (const auto& e : runner.Recent()) {
        if (e.value("type", "") != type) continue;
        const std::string value = e.value(field, "");
        held = held || value == wanted;
        seen += (seen.empty() ? "" : ", ") + value;
    }
    return Expectation(c, runner, held, std::string(type) + " " + wanted + " since the previous expectation",
                       seen.empty() ? "nothing" : seen, failure);
}

CommandEntry ExpectSdkCommand() {
    return {"expect sdk CALL", Words(3, 3),
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                return ExpectEntry(c, runner, failure, "sdk", "call", c.words[2]);
            }};
}

// The address is a single word and must equal the traced one in full, including any query part.
CommandEntry ExpectUrlCommand() {
    return {"expect url ADDRESS", Words(3, 3),
            [](const ScriptCommand& c, ScriptRunner& runner, std::string& failure) {
                return ExpectEntry(c, runner, failure, "url", "url", c.words[2]);
            }};
}

} // namespace

void AddSdkCommands(CommandTable& table) {
    table.emplace("expect consent", ExpectConsentCommand());
    table.emplace("expect channel", ExpectChannelCommand());
    table.emplace("expect sdk", ExpectSdkCommand());
    table.emplace("expect url", ExpectUrlCommand());
}

} // namespace app
