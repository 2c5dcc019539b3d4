/*
 * Holds the table of script commands and the helpers its groups share. A command is looked up by
 * its leading words, then its entry first validates the words and later executes them; the same
 * lookup serves both steps. Other helpers read numbers, keep report text valid UTF-8 and turn the
 * result of an expectation into an outcome.
 */
#include "app/ScriptCommands.h"

#include "app/ScriptCommandTable.h"
#include "app/ScriptRunner.h"

#include "app/Options.h"

#include <charconv>
#include <cstdio>

namespace app {

// The whole text must be a number from 0 up: "10" passes; "10x", "-1", an empty text and an
// overflowing number fail. `out` may have been changed even on failure (5 for "5x"), so use it
// after true alone.
bool ParseCount(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && out >= 0;
}

bool ParseFrameCount(const std::string& text, int least, int& out, std::string& problem) {
    if (ParseCount(text, out) && out >= least && out <= MaxFrames) return true;
    problem = "expects a number of frames of at least " + std::to_string(least) + " and at most " +
              std::to_string(MaxFrames);
    return false;
}

namespace {

// The length of the well-formed UTF-8 sequence at `i` (RFC 3629: no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0 when the bytes there are not one.
std::size_t Utf8SequenceAt(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    // The lead byte gives the length and narrows the second byte. C0 and C1 are left out as they
    // could only start overlong forms. E0 needs A0 or more, since E0 80 80 would be overlong; ED
    // stops at 9F, below the surrogates; F0 needs 90 or more; F4 stops at 8F, which ends at
    // U+10FFFF.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    // The length test comes first and keeps the reads that follow inside the text when a sequence
    // is cut off at the end.
    if (i + length > s.size() || byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    return length;
}

} // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string EscapeNonUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t length = Utf8SequenceAt(text, i)) {
            out.append(text.substr(i, length));
            i += length;
            continue;
        }
        char hex[5];
        // The cast keeps a byte such as 0xFF from being sign-extended to eight digits; the buffer
        // fits the four characters and the closing zero.
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(text[i]));
        out += hex;
        // Moves on by one byte, so a cut-off E2 82 becomes \xE2\x82 and valid text after it is
        // kept.
        ++i;
    }
    return out;
}

CommandValidator Words(std::size_t min, std::size_t max) {
    return [min, max](const ScriptCommand& c, std::string& problem) {
        if (c.words.size() < min || c.words.size() > max) {
            problem = "wrong number of arguments";
            return false;
        }
        return true;
    };
}

CommandOutcome Expectation(const ScriptCommand& command, ScriptRunner& runner, bool held,
                           const std::string& wanted, const std::string& seen, std::string& failure) {
    // The runner is told of the result whether it held or not, before the outcome is chosen.
    runner.EndExpectation(command, held, seen);
    if (held) return CommandOutcome::Done;
    failure = "failed: expected " + wanted + "; saw " + seen;
    return CommandOutcome::Failed;
}

namespace {

const CommandTable& Commands() {
    // Built once, on first use, and constant afterwards, so the entry pointers Find returns stay
    // valid.
    static const CommandTable table = [] {
        CommandTable t;
        AddCoreCommands(t);
        AddInputCommands(t);
        AddDialogCommands(t);
        AddLevelCommands(t);
        AddAdsCommands(t);
        AddSdkCommands(t);
        AddUiCommands(t);
        AddBookCommands(t);
        AddBagCommands(t);
        return t;
    }();
    return table;
}

// The two-word key is tried first: `expect scene Main` finds "expect scene", while `frames 10`
// finds no "frames 10" and falls back to "frames". The command must have at least one word, which
// Script::Parse ensures by skipping blank lines.
const CommandEntry* Find(const ScriptCommand& c) {
    const auto& commands = Commands();
    if (c.words.size() >= 2) {
        auto it = commands.find(c.words[0] + " " + c.words[1]);
        if (it != commands.end()) return &it->second;
    }
    auto it = commands.find(c.words[0]);
    return it == commands.end() ? nullptr : &it->second;
}

} // namespace

bool ScriptCommands::Validate(const ScriptCommand& command, std::string& problem) {
    const CommandEntry* entry = Find(command);
    if (!entry) {
        problem = command.words[0] == "expect" && command.words.size() >= 2
                      ? "unknown expectation '" + command.words[1] + "'"
                      : "unknown command '" + command.words[0] + "'";
        return false;
    }
    if (!entry->validate(command, problem)) {
        problem += "; usage: " + std::string(entry->usage);
        return false;
    }
    return true;
}

// Does not validate again: executors index the words directly, so the command must have passed
// Validate first.
CommandOutcome ScriptCommands::Execute(const ScriptCommand& command, ScriptRunner& runner,
                                       std::string& message) {
    const CommandEntry* entry = Find(command);
    if (!entry) {
        message = "unknown command";
        return CommandOutcome::Refused;
    }
    return entry->execute(command, runner, message);
}

} // namespace app
